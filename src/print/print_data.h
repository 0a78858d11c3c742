// The print data merge: texts that layouts ask for by keyword (commands 227
// and 249) and the name texts of a print job, which letters and printed help
// headings use too.
#pragma once
#include <array>
#include <string>
#include <string_view>

namespace ny94::model {
struct Session;
}

namespace ny94::print {

struct NameTexts {
  std::string name_line;          // SMITH, JOHN & MARY JONES (at most 52)
  std::string taxpayer_last_first;
  std::string spouse_last_first;  // empty without a spouse's first name
};

// The name line rule: last, ", ", first; " & " and the spouse's first name,
// and the spouse's last name when it differs.
std::string name_line(std::string_view last, std::string_view first, std::string_view spouse_first,
                      std::string_view spouse_last);
NameTexts build_name_texts(const model::Session& f);

// What a keyword needs beyond the return: the job's name texts and the
// copies printed (NYA and NY203ATT mark the copy they print along).
struct MergeContext {
  const NameTexts* names = nullptr;
  std::array<bool, 151>* printed = nullptr;  // by copy index
};

// The keyword's text; the current form is the form being printed.  An
// unknown keyword gives eight blanks.
std::string keyword_text(model::Session& f, std::string_view keyword, const MergeContext& context);

}  // namespace ny94::print
