#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "print/layout_bytes.h"
#include "print/print_fixture.h"
#include "print/print_menu.h"
#include "support/program_fixture.h"

namespace ny94::print {
namespace {

using test::kLineEnd;
using test::kPageEnd;
using test::page_start;
using test::section;

TEST(PrintMenuTexts, SummaryAndSwitches) {
  settings::PrintSettings p;
  EXPECT_EQ(options_summary(p), "Draft; Substitute; to Prn");
  p.form_print_mode = '4';
  p.substitute_mode = '3';
  p.output_to_printer = 'N';
  EXPECT_EQ(options_summary(p), "Graphic; Laser; to File");
  p.output_to_pdf = 'Y';
  EXPECT_EQ(options_summary(p), "Graphic; Laser; to PDF");
  p.print_client_invoice = 'N';
  EXPECT_EQ(letter_switches(p), " YES/ NO");
  EXPECT_EQ(adjustment_value(" -2"), -2);
  EXPECT_EQ(adjustment_value("  5"), 5);
  EXPECT_EQ(adjustment_value("   "), 0);
  EXPECT_EQ(printed_to_text("C:\\NY94\\SMITH.PDF"), "Printed to C:\\NY94\\SMITH.PDF");
  const std::string deep = "C:\\" + std::string(60, 'D') + "\\SMITH.PDF";
  EXPECT_EQ(printed_to_text(deep), "Printed to ..." + deep.substr(deep.size() - 36)) << "50 characters, the end kept";
}

// The whole program: a new IT-201, F7, the options switched to a print
// file, the complete return printed and the form shown again.
struct PrintFromFormEntry : test::ProgramFixture, ::testing::Test {
  PrintFromFormEntry() {
    test::write_layout(dir.path(), "IT201.P94",
                       section('1') + page_start('1') + "NAME " + test::keyword(layout::kKeyword, "NAME") + kLineEnd + kPageEnd);
  }
};

TEST_F(PrintFromFormEntry, F7PrintsTheReturnToTaxLdt) {
  // Return menu, a new IT-201 and the taxpayer's first name.
  const std::string keys = "11JOHN{ENTER}{F7}2{PGDN}{DOWN}{DOWN}{DOWN}N{F2}5";
  run(keys + "{F10}Y{ESC}Q");
  const std::string ldt = test::read_file(dir.path() / "TAX.LDT");
  // The client letter and invoice follow the form (both switched on).
  const std::string form = "NAME , JOHN\r\n\r\n\f";
  EXPECT_EQ(ldt.substr(0, form.size()), form) << "the page end sends its own line";
  EXPECT_NE(ldt.find("STATEMENT FOR SERVICES", form.size()), std::string::npos);
  EXPECT_EQ(program->options.print.output_to_printer, 'N') << "the options screen's change is kept";
  // Back on the form, the message line says where the pages went.
  EXPECT_NE(row_at_key(16, 24).find("Printed to C:\\NY94\\TAX.LDT"), std::string::npos)
      << row_at_key(16, 24);
}

// Print selected forms: the list of the return's copies under its heading,
// with the keys that mark rows and set copies on its bottom border.
TEST_F(PrintFromFormEntry, SelectedFormsListHasItsHeadingAndKeys) {
  // Printing to a file (the options' second screen), then "6".
  run("11{F7}2{PGDN}{DOWN}{DOWN}{DOWN}N{F2}6{ESC}{F10}Y{ESC}Q");
  const size_t list = 11;  // the key the list reads first
  EXPECT_NE(row_at_key(list, 3).find(" PRINT SELECTED FORMS "), std::string::npos) << row_at_key(list, 3);
  EXPECT_NE(row_at_key(list, 4).find("Form"), std::string::npos);
  EXPECT_NE(row_at_key(list, 23).find("1-9 copies"), std::string::npos) << row_at_key(list, 23);
  EXPECT_NE(row_at_key(list, 5).find("IT-201"), std::string::npos) << row_at_key(list, 5);
}

TEST_F(PrintFromFormEntry, OptionsScreensShowTheSettingsAndTurnPagesWithPgDn) {
  run("11{F7}2{PGDN}{ESC}{ESC}{F10}Y{ESC}Q");
  bool first = false, second = false;
  for (size_t i = 0; i < console().history.size(); ++i) {
    first = first || row_at_key(i, 6).find("PRINT OPTIONS  (1 of 2)") != std::string::npos;
    second = second || row_at_key(i, 4).find("PRINT OPTIONS  (2 of 2)") != std::string::npos;
  }
  EXPECT_TRUE(first);
  EXPECT_TRUE(second);
}

}  // namespace
}  // namespace ny94::print
