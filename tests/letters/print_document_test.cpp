// A built document through the output channel into a print file: margins,
// copies, pages of 60 lines, the HP page set-up, the pause for single
// sheets and Esc.
#include <gtest/gtest.h>

#include <deque>
#include <fstream>
#include <iterator>
#include <string>

#include "letter_fixture.h"
#include "letters/correspondence.h"
#include "letters/print_document.h"
#include "platform/keys.h"
#include "print/output.h"

namespace ny94::test {
namespace {

using namespace letters;

// A console as a terminal is: a key is waiting only when one was typed.
class TypedAheadConsole : public platform::Console {
 public:
  void type(int key) { keys_.push_back(key); }
  void present(const platform::VideoMemory&) override {}
  bool key_waiting(int) override { return !keys_.empty(); }
  int read_key() override {
    const int key = keys_.empty() ? keys::kEnter : keys_.front();
    if (!keys_.empty()) keys_.pop_front();
    return key;
  }
  void bell() override {}
  char display_type() const override { return 'C'; }
  size_t left() const { return keys_.size(); }

 private:
  std::deque<int> keys_;
};

class PrintDocument : public LetterFixture, public ::testing::Test {
 protected:
  void SetUp() override {
    options.print.output_to_printer = 'N';
    options.print.print_path = "C:\\";
    options.print.printer_type = '2';
    clear_document(d);
  }
  TypedAheadConsole& terminal() {
    if (!typed_) {
      auto console = std::make_unique<TypedAheadConsole>();
      typed_ = console.get();
      machine.console = std::move(console);
    }
    return *typed_;
  }
  std::string printed(const Document& doc) {
    {
      print::Output out(f);
      EXPECT_TRUE(out.open(f.ret.name));
      print_document(f, doc, out);
    }
    std::ifstream in(c.path() / "TAX.LDT", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  Document d{};
  TypedAheadConsole* typed_ = nullptr;
};

TEST_F(PrintDocument, LinesUpToTheLastTextInEachCopy) {
  set_line(d, 1, "Dear SMITH, JOHN:   ");
  set_line(d, 3, "Thank you.");
  options.print.copies = '2';
  const std::string page = "\r\n\r\n     Dear SMITH, JOHN:\r\n     \r\n     Thank you.\r\n\f";
  EXPECT_EQ(printed(d), page + page);
  EXPECT_EQ(platform::row_text(machine.video, 11, 26, 58), "  Printing Client Correspondence ");
  options.print.copies = '0';  // counts as one
  EXPECT_EQ(printed(d), page);
}

TEST_F(PrintDocument, SixtyLinesAPageAndTheHpPageSetUp) {
  for (int n = 1; n <= 61; ++n) set_line(d, n, "line " + std::to_string(n));
  std::string expected = "\r\n\r\n";
  for (int n = 1; n <= 60; ++n) expected += "     line " + std::to_string(n) + "\r\n";
  expected += "\f     line 61\r\n\f";
  EXPECT_EQ(printed(d), expected);
  // HP: control strings A and K at the top of every page.
  options.print.printer_type = '5';
  options.print.codes.strings[0] = "\x1b" "E";
  options.print.codes.strings[10] = "\x1b&l66P";
  const std::string top = "\x1b" "E" "\x1b&l66P";
  std::string hp = top + "\r\n\r\n";
  for (int n = 1; n <= 60; ++n) hp += "     line " + std::to_string(n) + "\r\n";
  hp += "\f" + top + "     line 61\r\n\f";
  EXPECT_EQ(printed(d), hp);
}

TEST_F(PrintDocument, PauseEachPageAndEsc) {
  for (int n = 1; n <= 3; ++n) set_line(d, n, "line " + std::to_string(n));
  const std::string page = "\r\n\r\n     line 1\r\n     line 2\r\n     line 3\r\n\f";
  // The pause after the page waits for a key (the script's only one).
  options.print.pause_each_page = 'Y';
  auto& script = static_cast<platform::HeadlessConsole&>(*machine.console);
  script.push_script("x");
  EXPECT_EQ(printed(d), page);
  EXPECT_EQ(script.keys_left(), 0u);
  EXPECT_EQ(script.exhausted_reads(), 0);
  EXPECT_EQ(platform::row_text(machine.video, 11, 26, 40), std::string(15, ' '));
  // On a terminal, Esc typed ahead ends the copy before its next line;
  // another key typed ahead is read and printing goes on.
  options.print.pause_each_page = 'N';
  terminal().type('x');
  EXPECT_EQ(printed(d), page);
  EXPECT_EQ(terminal().left(), 0u);
  terminal().type(keys::kEsc);
  EXPECT_EQ(printed(d), "\r\n\r\n\f");
}

TEST_F(PrintDocument, BuiltFirstUnlessTheBuiltCopyIsKept) {
  start_return(fields::IT201::kForm);
  names("JOHN", "SMITH");
  Correspondence letters;
  print::Output out(f);
  ASSERT_TRUE(out.open(f.ret.name));
  print_client_statement(f, letters, out);
  EXPECT_EQ(f.ret.statement_created, 'N');
  EXPECT_EQ(trimmed_line(f.ret.statement_text, 8), "SMITH, JOHN");
  // A kept copy prints as the preparer left it.
  clear_document(f.ret.statement_text);
  set_line(f.ret.statement_text, 1, "KEPT");
  f.ret.statement_created = 'Y';
  print_client_statement(f, letters, out);
  out.close();
  std::ifstream in(c.path() / "TAX.LDT", std::ios::binary);
  const std::string bytes(std::istreambuf_iterator<char>(in), {});
  EXPECT_NE(bytes.find("     SMITH, JOHN\r\n"), std::string::npos);
  EXPECT_TRUE(bytes.ends_with("\r\n\r\n     KEPT\r\n\f"));
}

}  // namespace
}  // namespace ny94::test
