// The program's end on a failed consistency check, as a user meets it: the
// whole program in a process of its own loads a return the computations
// stop on, and ends as the C library's assert and abort end a program.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>

#include "platform/drives.h"
#include "support/shell_word.h"
#include "support/temp_dir.h"

namespace ny94::test {
namespace {

namespace fs = std::filesystem;

// A short resident return carrying an IT-360.1 copy, marked to be
// recalculated when it is loaded.
std::string impossible_return() {
  const auto record = [](char type, std::string body) {
    const size_t length = body.size() + 3;  // the length field and the type count
    return std::string{static_cast<char>(length & 0xFF), static_cast<char>(length >> 8), type} + body;
  };
  std::string header = "TAX     10:30IMPOSSIBLE";
  header.resize(38, ' ');
  // Form, copy number, parent form, parent copy, parent line, 0, four
  // blanks, next copy, level, description, then three positions.
  const auto copy = [&](char form, char parent_form, char parent_copy, char level) {
    std::string body{form, 1, parent_form, parent_copy, 0, 0};
    body += "    ";
    body += std::string{0, level};
    body += std::string(20, ' ');
    body += std::string("\0\0\xff\xff\xff\xff", 6);
    return record('F', body);
  };
  return record('H', header) + copy(2, 0, 0, 0) + copy(15, 2, 1, 1);
}

TEST(ConsistencyStop, TheProgramEndsWithTheAssertionAndExitCodeThree) {
  TempDir d;
  for (const auto& e : fs::directory_iterator(NY94_PROGRAM_DIR)) {
    const std::string name = e.path().filename().string();
    if (e.is_regular_file() && name != "ny94tool" && name != "VO94.OPT" && name != "TEMP!.S94")
      fs::copy_file(e.path(), d.path() / name);
  }
  std::ofstream(d.path() / "IMPOSS.NY4", std::ios::binary) << impossible_return();
  const std::string mapping = "C=" + d.str();
  const std::string here = platform::Drives(mapping).dos_path_of(d.str());
  std::ofstream(d.path() / "VO94.OPT") << "B" << here << "\nC" << here << "\n";
  const fs::path err = d.path() / "err.txt";
  // The picker lists the return; Enter loads it.
  const std::string command = "cd " + shell_word(d.str()) + " && NY94_CONSOLE=headless NY94_KEYS='12{ENTER}' NY94_DRIVES=" +
                              shell_word(mapping) + " ./ny94 >/dev/null 2>" + shell_word(err.string());
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 3);
  std::ifstream in(err);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_TRUE(testing::internal::RE::FullMatch(
      text.str(), testing::internal::RE("Assertion failed: \n360.1 NOT SUPPORTED BY OTHER THAN IT-201/IT-203, file "
                                        "NYrecalc, line [0-9]+\nabnormal program termination\n")))
      << text.str();
}

}  // namespace
}  // namespace ny94::test
