// A resident return in memory with the delivered catalogue, screens and
// letter templates, the program directory C:\ current, for the tests of the
// client letters.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "letters/build.h"
#include "letters/keywords.h"
#include "model/copies.h"
#include "recalc/resident_fixture.h"

namespace ny94::test {

struct LetterFixture : ResidentFixture {
  LetterFixture() {
    namespace fs = std::filesystem;
    for (char letter = 'A'; letter <= 'K'; ++letter) {
      const std::string name = std::string("VO94LTR.") + letter;
      fs::copy_file(fs::path(NY94_PROGRAM_DIR) / name, c.path() / name);
    }
    machine.clock = platform::Clock(platform::DateTime{1995, 3, 7, 10, 0, 0});
    options.whole_dollar = 'N';
    options.firm_name = "KELLER TAX SERVICE";
    options.preparer_name = "ANNE KELLER";
    options.address = "12 STATE STREET";
    options.city = "ALBANY";
    options.state = "NY";
    options.zip = "12207";
    options.preparer_phone = "518-555-0142";
  }

  void names(const std::string& first, const std::string& last, const std::string& spouse_first = "",
             const std::string& spouse_last = "") {
    namespace L = fields::IT201;
    put_text(L::yname, first);
    put_text(L::lname, last);
    put_text(L::sname, spouse_first);
    put_text(L::slname, spouse_last);
  }

  // The document's lines up to its last non-blank one, trailing blanks gone.
  static std::vector<std::string> lines(const letters::Document& d) {
    std::vector<std::string> out;
    for (int n = 1; n <= letters::last_non_blank_line(d); ++n) out.push_back(letters::trimmed_line(d, n));
    return out;
  }

  letters::OtherStates states;
  letters::Keywords keywords{f, states};
};

}  // namespace ny94::test
