#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "print/driver.h"
#include "print/output.h"
#include "print/pdf_pages.h"
#include "print/plain_text.h"
#include "print/print_fixture.h"

namespace ny94::print {
namespace {

struct OutputTest : test::PrintFixture, ::testing::Test {
  // Output to PDF, with a driver whose control strings are escape sequences.
  void print_to_pdf() {
    options.print.output_to_pdf = 'Y';
    options.print.printer_type = '2';
    ASSERT_EQ(load_driver(session), 1);
  }
};

TEST_F(OutputTest, PrintFileIsNamedAfterTheReturnAndHoldsTheBytes) {
  options.print.setup_string = "\\27\\69";
  options.print.setup_string.resize(40, ' ');
  Output out(session);
  ASSERT_TRUE(out.ready_check());
  ASSERT_TRUE(out.open("        "));
  EXPECT_EQ(out.name(), "C:\\TAX.LDT");
  out.setup();
  out.line("TOTAL   ");
  out.form_feed();
  EXPECT_EQ(out.line_count, 1);
  ASSERT_TRUE(out.close());
  EXPECT_EQ(file("TAX.LDT"), "\x1b" "E\rTOTAL\r\n\f");
  Output named(session);
  ASSERT_TRUE(named.open("SMITH   "));
  EXPECT_EQ(named.name(), "C:\\SMITH.LDT");
}

TEST_F(OutputTest, PrintFileThatCannotBeCreatedShowsMessage39) {
  // A file stands where the print directory should be.
  std::ofstream(dir.path() / "OUT") << "x";
  options.print.print_path = "C:\\OUT";
  Output out(session);
  EXPECT_FALSE(out.open("SMITH"));
  EXPECT_FALSE(out.is_open());
  EXPECT_NE(row(24).find("Can't create tax file"), std::string::npos) << row(24);
}

TEST_F(OutputTest, PrinterPortReceivesTheBytesAndIsClosedAfterTheJob) {
  options.print.output_to_printer = 'Y';
  options.print.printer_port = '2';
  machine.printers.set_target(1, (dir.path() / "lpt2.prn").string());
  Output out(session);
  ASSERT_TRUE(out.ready_check());
  ASSERT_TRUE(out.open("SMITH"));
  EXPECT_EQ(out.name(), "PRN");
  out.line("ONE");
  out.close();
  EXPECT_EQ(file("lpt2.prn"), "ONE\r\n");
}

TEST_F(OutputTest, PrinterNotReadyAsksAndEscCancels) {
  options.print.output_to_printer = 'Y';
  options.print.printer_port = '3';  // unmapped
  Output out(session);
  headless->push_key(27);
  EXPECT_FALSE(out.ready_check());
  EXPECT_NE(row_at_last_key(24).find("Printer not ready. Correct and press any key."), std::string::npos);
  headless->push_key('x');
  EXPECT_TRUE(out.ready_check()) << "any other key goes on";
}

TEST_F(OutputTest, PlainTextPagesCarryTheHeadingAndEndWithFormFeeds) {
  options.print.printer_type = '5';
  ASSERT_EQ(load_driver(session), 1);
  Output out(session);
  ASSERT_TRUE(out.open("DOC"));
  PlainLayout layout;
  layout.heading = {"HEAD", ""};
  layout.lines_per_page = 2;
  layout.left_margin = 5;
  print_plain_text(out, {"a", "b", "c"}, layout);
  out.close();
  const std::string hp = std::string(options.print.codes.sent('A')) + std::string(options.print.codes.sent('K'));
  EXPECT_EQ(file("DOC.LDT"), hp + "HEAD\r\n\r\n     a\r\n     b\r\n\f" + hp + "HEAD\r\n\r\n     c\r\n\f");
}

TEST_F(OutputTest, PdfFileHoldsThePagesAsText) {
  ASSERT_NO_FATAL_FAILURE(print_to_pdf());
  Output out(session);
  ASSERT_TRUE(out.open("SMITH"));
  EXPECT_EQ(out.name(), "C:\\SMITH.PDF");
  out.control('C');
  out.line("UNDERLINED");
  out.control('D');
  out.line("        1,234.56");
  out.form_feed();
  out.line("PAGE TWO \xc4\xc4 \xba");  // box characters of code page 437
  ASSERT_TRUE(out.close());
  const std::string pdf = (dir.path() / "SMITH.PDF").string();
  const std::string txt = (dir.path() / "smith.txt").string();
  // Quoted: the temp directory's name may hold blanks.
  ASSERT_EQ(std::system(("pdftotext -layout '" + pdf + "' '" + txt + "'").c_str()), 0);
  const std::string text = test::read_file(txt);
  EXPECT_NE(text.find("UNDERLINED"), std::string::npos) << text;
  EXPECT_EQ(text.find("-1"), std::string::npos) << "control strings are not printed: " << text;
  EXPECT_NE(text.find("1,234.56"), std::string::npos);
  EXPECT_NE(text.find("PAGE TWO ── ║"), std::string::npos) << text;
  EXPECT_NE(text.find('\f'), std::string::npos) << "two pages";
}

// A long job goes to the PDF page by page as it is sent: every page is in
// the file, the last one as well, and the count is the pages written.
TEST_F(OutputTest, ALongPdfJobKeepsEveryPage) {
  ASSERT_NO_FATAL_FAILURE(print_to_pdf());
  Output out(session);
  ASSERT_TRUE(out.open("LONG"));
  constexpr int kPages = 40;  // far more bytes than one block of the file
  for (int page = 1; page <= kPages; ++page) {
    for (int line = 0; line < 60; ++line) out.line("PAGE " + std::to_string(page) + " " + std::string(60, 'x'));
    out.form_feed();
  }
  ASSERT_TRUE(out.close());
  EXPECT_EQ(out.pdf_pages(), kPages);
  const std::string pdf = (dir.path() / "LONG.PDF").string();
  const std::string txt = (dir.path() / "long.txt").string();
  ASSERT_EQ(std::system(("pdftotext -f 40 -l 40 '" + pdf + "' '" + txt + "'").c_str()), 0);
  EXPECT_NE(test::read_file(txt).find("PAGE 40 xxx"), std::string::npos);
}

}  // namespace
}  // namespace ny94::print
