#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "model/copies.h"
#include "model/record_access.h"
#include "model/session_fixture.h"
#include "print/driver.h"
#include "print/form_printer.h"
#include "print/layout_bytes.h"
#include "print/output.h"
#include "print/print_fixture.h"
#include "print/print_job.h"
#include "screen/video.h"

namespace ny94::print {
namespace {

using test::cmd;
using test::kLineEnd;
using test::kPageEnd;
using test::page_start;
using test::section;

struct Engine : test::SessionFixture, ::testing::Test {
  Engine() {
    for (const char* name : {"EPSON24.DRV", "HP.DRV"})
      std::filesystem::copy_file(std::filesystem::path(NY94_PROGRAM_DIR) / name, c.path() / name);
    machine.drives.change_directory("C:\\");
    options.print.print_path = "C:\\";
    options.print.output_to_printer = 'N';
    start_return(1);
  }
  void driver(char type) {
    options.print.printer_type = type;
    ASSERT_EQ(load_driver(f), 1);
  }
  // Plays the layout for the form and returns the print file's bytes.
  std::string played(const std::string& layout, int form = 1, bool blank = false) {
    Output out(f);
    EXPECT_TRUE(out.open("T"));
    Job job(f, out);
    FormPrinter printer(f, out, job.merge(), "T       ");
    printer.section_mode = '1';
    model::make_form_current(f, form);
    EXPECT_EQ(printer.play(layout, form, blank), 1);
    out.close();
    return test::read_file(c.path() / "T.LDT");
  }
  void amount(int field, int32_t cents) { model::put32(s.store.forms.fields[static_cast<size_t>(field)].value, cents); }
  std::string ep(char letter) const { return std::string(options.print.codes.sent(letter)); }
  std::string row(int r) const { return platform::row_text(machine.video, r, 1, 80); }
};

TEST_F(Engine, OnlyTheSectionOfTheModeIsPlayedAndASingleSlashIsLiteral) {
  driver('2');
  const std::string layout = section('1') + "DRAFT/A" + kLineEnd + section('2') + "DATA" + kLineEnd;
  EXPECT_EQ(played(layout), "DRAFT/A\r\n");
  options.print.form_print_mode = '3';  // laser plays the data section
  EXPECT_EQ(played(layout), "DATA\r\n");
}

TEST_F(Engine, UnderlineSendsCAndDAndBlanksBecomeUnderscoresOnDotMatrixOnly) {
  options.print.underline_codes = 'Y';
  const std::string layout = section('1') + cmd(layout::kUnderlineOn) + "A B" + cmd(layout::kUnderlineOff) + kLineEnd;
  driver('2');
  EXPECT_EQ(played(layout), ep('C') + "A_B" + ep('D') + "\r\n");
  driver('5');
  EXPECT_EQ(played(layout), ep('C') + "A B" + ep('D') + "\r\n");
  options.print.underline_codes = 'N';
  EXPECT_EQ(played(layout), "A B\r\n");
}

TEST_F(Engine, RepeatColumnsAndInsertedControlStrings) {
  driver('2');
  options.print.code_source = 'M';
  options.print.code_grid[4] = {27, 'E', '!', 0, 0};  // E: three bytes
  apply_code_source(options.print);
  const std::string layout = section('1') + cmd(layout::kRepeat, {'-', 3}) + kLineEnd + cmd(233) + cmd(layout::kGoColumn, {10}) + "X" + kLineEnd;
  EXPECT_EQ(played(layout), "----\r\n\x1b" "E!" + std::string(9, ' ') + "X\r\n")
      << "column 10 after three inserted bytes is position 12 of the page line";
}

TEST_F(Engine, TextPastThePageLineIsDroppedAndCutAtTheLineWidth) {
  driver('2');
  std::string layout = section('1') + cmd(layout::kGoColumn, {250}) + "LOST" + cmd(layout::kGoColumn, {78}) + "ABCDEF" + kLineEnd;
  EXPECT_EQ(played(layout), std::string(77, ' ') + "ABC\r\n");
}

TEST_F(Engine, FieldsPrintByTypeAndBlankFormsPrintNoValues) {
  driver('2');
  amount(0, -123456);
  const std::string layout = section('1') + "L" + cmd(layout::kField, {0}) + cmd(layout::kKeyword) + "NOSUCH*" + kLineEnd;
  EXPECT_EQ(played(layout), "L  -1,234.56\r\n") << "eleven characters; an unknown keyword prints eight blanks";
  EXPECT_EQ(played(layout, 1, true), "L\r\n");
}

TEST_F(Engine, PageStartSendsTheSetupBytesAndTheHpPageSetUp) {
  options.print.setup_string = "\\27\\64";
  options.print.setup_string.resize(40, ' ');
  const std::string layout = section('1') + page_start('1') + "P1" + kPageEnd + page_start('2') + "P2" + kPageEnd;
  driver('2');
  EXPECT_EQ(played(layout), "\x1b@\rP1\r\n\f\x1b@\rP2\r\n\f");
  driver('5');
  const std::string hp = "\x1b@\r" + ep('A') + ep('K');
  EXPECT_EQ(played(layout), hp + "P1\r\n\f" + hp + "P2\r\n\f");
}

TEST_F(Engine, EmptySupportingPageIsSkippedUnlessItMarksItselfOrEmptyPagesPrint) {
  driver('2');
  const int copy = model::create_copy_from_xref(f, 4);
  ASSERT_GT(copy, 0);
  model::make_form_current(f, 4);
  model::select_copy(f, 4, copy);
  const std::string layout = section('1') + page_start('1') + "ONE" + cmd(layout::kField, {0}) + kPageEnd + page_start('2') +
                             "TWO" + cmd(layout::kPrintAlways) + kPageEnd;
  EXPECT_EQ(played(layout, 4), "TWO\r\n\f") << "page 1 has only empty fields";
  options.print.print_empty_pages = 'Y';
  EXPECT_EQ(played(layout, 4), "ONE\r\n\fTWO\r\n\f");
}

TEST_F(Engine, DataModeVerticalAdjustmentDropsOrAddsLines) {
  driver('2');
  options.print.form_print_mode = '2';
  const std::string layout = section('2') + page_start('1') + "A" + kLineEnd + "B" + kLineEnd + "C" + kLineEnd;
  options.print.vertical = 2;
  EXPECT_EQ(played(layout), "C\r\n");
  options.print.vertical = -2;
  EXPECT_EQ(played(layout), "\r\n\r\nA\r\nB\r\nC\r\n");
}

// A blank form in Data mode prints its Draft pages (a sheet a preparer can
// fill in); in Laser mode its Data pages with their form image.
TEST_F(Engine, BlankFormsInDataModePrintTheDraftText) {
  driver('5');
  const std::string layout = section('1') + "Wages" + cmd(layout::kField, {0}) + kLineEnd + section('2') + cmd(layout::kLaserForm) + "IT2011*" +
                             cmd(layout::kGoColumn, {20}) + cmd(layout::kField, {0}) + kLineEnd;
  test::write_layout(c.path(), "IT2011.HP", "<FORM>");
  amount(0, 500);
  options.print.form_print_mode = '2';
  EXPECT_EQ(played(layout, 1, true), "Wages\r\n");
  EXPECT_EQ(played(layout, 1, false), std::string(19, ' ') + "       5.00\r\n") << "a return's copy prints its data";
  options.print.form_print_mode = '3';
  EXPECT_EQ(played(layout, 1, true), "<FORM>\r\n");
  EXPECT_EQ(played(layout, 1, false), "<FORM>" + std::string(17, ' ') + "       5.00\r\n");
}

// Without the laser form images the data still print; message 41 shows
// once in a job however many pages miss their image.
TEST_F(Engine, MissingLaserImagesShowMessage41OnceAJob) {
  driver('5');
  options.print.form_print_mode = '3';
  const std::string layout = section('2') + page_start('1') + cmd(layout::kLaserForm) + "NONE1*" + "A" + kPageEnd + page_start('2') +
                             cmd(layout::kLaserForm) + "NONE2*" + "B" + kPageEnd;
  Output out(f);
  ASSERT_TRUE(out.open("T"));
  Job job(f, out);
  for (int form_copy = 0; form_copy < 2; ++form_copy) {
    FormPrinter printer(f, out, job.merge(), "T       ");
    printer.laser_images_missing = &job.laser_images_missing;
    model::make_form_current(f, 1);
    EXPECT_EQ(printer.play(layout, 1, false), 1);
    EXPECT_TRUE(job.laser_images_missing);
    if (form_copy == 0) {
      EXPECT_NE(row(24).find("Sheetcraft Software not installed"), std::string::npos) << row(24);
      screen::clear_window(f.ui, 0, 24, 1, 24, 80);
    } else {
      EXPECT_EQ(row(24).find("Sheetcraft"), std::string::npos) << "shown once: " << row(24);
    }
  }
  out.close();
  const std::string bytes = test::read_file(c.path() / "T.LDT");
  EXPECT_NE(bytes.find("A\r\n\f"), std::string::npos);
  EXPECT_NE(bytes.find("B\r\n\f"), std::string::npos);
}

TEST_F(Engine, MissingLayoutShowsTheFileAndMessage40) {
  driver('2');
  Output out(f);
  ASSERT_TRUE(out.open("T"));
  Job job(f, out);
  FormPrinter printer(f, out, job.merge(), "T       ");
  EXPECT_EQ(printer.print_copy(0), 27);
  const platform::VideoMemory& shown = console().last_presented();
  EXPECT_NE(platform::row_text(shown, 24).find("Print file for form not found"), std::string::npos);
  EXPECT_NE(platform::row_text(shown, 13, 26, 60).find("Error with    IT201.P94"), std::string::npos);
}

}  // namespace
}  // namespace ny94::print
