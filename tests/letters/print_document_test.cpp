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
  // A kept copy built from the return's figures as they stand prints as the
  // preparer left it.
  clear_document(f.ret.statement_text);
  set_line(f.ret.statement_text, 1, "KEPT");
  f.ret.statement_created = 'Y';
  letters.statement_basis = figures_basis(f);
  print_client_statement(f, letters, out);
  out.close();
  std::ifstream in(c.path() / "TAX.LDT", std::ios::binary);
  const std::string bytes(std::istreambuf_iterator<char>(in), {});
  EXPECT_NE(bytes.find("     SMITH, JOHN\r\n"), std::string::npos);
  EXPECT_TRUE(bytes.ends_with("\r\n\r\n     KEPT\r\n\f"));
}

// A kept letter built before the return's figures changed could state a
// wrong amount: printing asks whether to build it afresh (yes: the fresh
// one prints and is kept; no: the kept one prints); told to rebuild (the
// tool) it is built afresh without a question.
TEST_F(PrintDocument, AKeptLetterOfOtherFiguresIsBuiltAfreshWhenThePreparerSaysSo) {
  start_return(fields::IT201::kForm);
  names("JOHN", "SMITH");
  Correspondence letters;
  const auto kept_before_a_change = [&] {
    clear_document(f.ret.letter_text);
    set_line(f.ret.letter_text, 1, "KEPT");
    f.ret.letter_created = 'Y';
    letters.letter_basis = figures_basis(f);
    put(fields::IT201::amount_owed, 145219);
  };
  const struct {
    KeptDocuments kept;
    int answer;  // 0: no question expected
    bool fresh;
  } cases[] = {{KeptDocuments::ask, 'Y', true}, {KeptDocuments::ask, 'N', false}, {KeptDocuments::rebuild, 0, true},
               {KeptDocuments::keep, 0, false}};
  for (const auto& one : cases) {
    put(fields::IT201::amount_owed, 0);
    kept_before_a_change();
    letters.kept = one.kept;
    if (one.answer) terminal().type(one.answer);
    ensure_client_letter(f, letters);
    EXPECT_EQ(terminal().left(), 0u) << "the question took its answer";
    EXPECT_EQ(trimmed_line(f.ret.letter_text, 1) != "KEPT", one.fresh) << static_cast<int>(one.kept) << " " << one.answer;
    const bool owes = std::string(reinterpret_cast<const char*>(f.ret.letter_text.data()), f.ret.letter_text.size())
                          .find("$ 1,452.19") != std::string::npos;
    EXPECT_EQ(owes, one.fresh) << "the fresh letter states what the return owes now";
    EXPECT_EQ(f.ret.letter_created, 'Y');
    // Asked once: the figures it now holds are the return's.
    ensure_client_letter(f, letters);
    EXPECT_EQ(trimmed_line(f.ret.letter_text, 1) != "KEPT", one.fresh);
  }
}

// The closing words and the signature stay on the page of the paragraph
// before them: rather than leave "Sincerely," last on a page, that
// paragraph starts the next one.
TEST_F(PrintDocument, TheClosingKeepsToItsParagraphsPage) {
  for (int n = 1; n <= 55; ++n) set_line(d, n, "line " + std::to_string(n));
  set_line(d, 57, "Thank you.");
  set_line(d, 58, "Truly.");
  set_line(d, 60, "Sincerely,");
  set_line(d, 64, "ANNE KELLER");
  const std::string bytes = printed(d);
  const size_t page_end = bytes.find('\f');
  ASSERT_NE(page_end, std::string::npos);
  EXPECT_TRUE(bytes.substr(0, page_end).ends_with("     line 55\r\n     \r\n")) << bytes.substr(0, page_end);
  EXPECT_EQ(bytes.substr(page_end + 1), "     Thank you.\r\n     Truly.\r\n     \r\n     Sincerely,\r\n" +
                                            std::string("     \r\n     \r\n     \r\n     ANNE KELLER\r\n\f"));
}

}  // namespace
}  // namespace ny94::test
