// ny94tool print --choice letters: the client letter and invoice of a
// return file alone, into a print file, with the fees and the preparer of
// the options file in the tool's own program directory.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "ny94/fields.h"
#include "shell/options.h"
#include "support/shell_word.h"
#include "support/temp_dir.h"

namespace ny94::test {
namespace {

namespace fs = std::filesystem;
namespace L = fields::IT201;

std::string u16(int v) { return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8 & 0xFF)}; }
std::string u32(int32_t v) { return u16(v & 0xFFFF) + u16(static_cast<int>(static_cast<uint32_t>(v) >> 16)); }

// A one-form IT-201 return file: its name texts and the tax withheld, which
// the tool's recalculation turns into the refund.
std::string return_file() {
  std::string b = u16(41) + "H" + "03/07/95" + "10:00" + std::string("SMITH, JOHN").append(14, ' ');
  b += u16(41) + "F" + std::string{1, 1, 0, 0, 0, 0} + std::string(4, '\0') + std::string(2, '\0') +
       std::string(20, ' ') + std::string(2, '\0') + u32(-1);
  auto text = [&](fields::Field f, std::string v) {
    v.resize(f.width, ' ');
    b += u16(7 + f.width + 1) + "D" + u16(f.index) + '\0' + '\0' + v + '\0';
  };
  text(L::yname, "JOHN");
  text(L::lname, "SMITH");
  b += u16(11) + "D" + u16(L::state_withheld.index) + '\x05' + '\0' + u32(52500);
  b += u16(3) + "A" + u32(0);
  b += u16(3) + "S" + std::string(348, '\0');
  return b;
}

TEST(ToolLetters, PrintsTheLetterAndTheInvoiceAlone) {
  TempDir dir;
  const fs::path program = dir.path() / "PROGRAM";
  fs::create_directory(program);
  for (const auto& entry : fs::directory_iterator(NY94_PROGRAM_DIR)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_regular_file() && name != "ny94" && name != "ny94pdf" && name != "VO94.OPT") fs::copy_file(entry.path(), program / name);
  }
  settings::Options options;
  options.firm_name = "KELLER TAX SERVICE";
  options.fees[1] = 2500;
  std::ofstream(program / "VO94.OPT") << shell::options_text(options);
  std::ofstream(dir.path() / "SMITH.NY4", std::ios::binary) << return_file();

  const std::string out = (dir.path() / "SMITH.LDT").string();
  const std::string command = shell_word((program / "ny94tool").string()) + " print " +
                              shell_word((dir.path() / "SMITH.NY4").string()) + " --choice letters --ldt " + shell_word(out) +
                              " 2>&1";
  std::FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string said;
  char buffer[512];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) said.append(buffer, n);
  const int status = pclose(pipe);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << said;

  std::ifstream in(out, std::ios::binary);
  const std::string bytes(std::istreambuf_iterator<char>(in), {});
  // The letter first, from the top of its page; no form before it.
  EXPECT_TRUE(bytes.starts_with("\r\n\r\n                              KELLER TAX SERVICE\r\n")) << bytes.substr(0, 80);
  const size_t dear = bytes.find("     Dear Client:\r\n");
  const size_t refund = bytes.find("     Refund to be mailed to you                   $   525.00\r\n");
  const size_t statement = bytes.find("STATEMENT FOR SERVICES");
  const size_t fee = bytes.find("     Preparation fee                                   $    25.00\r\n");
  EXPECT_NE(dear, std::string::npos) << bytes.substr(0, 1200);
  EXPECT_GT(refund, dear);
  ASSERT_NE(statement, std::string::npos);
  EXPECT_GT(statement, refund);
  EXPECT_GT(fee, statement);
  // Two documents, each ended by its form feed.
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\f'), 2);
  EXPECT_TRUE(bytes.ends_with("\f"));
}

}  // namespace
}  // namespace ny94::test
