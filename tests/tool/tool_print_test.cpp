// ny94tool print: the built tool, run from a program directory of its own
// that holds layout fixtures, on a return written by the program.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>

#include "model/record_access.h"
#include "ny94/fields.h"
#include "print/layout_bytes.h"
#include "print/print_fixture.h"
#include "returns/return_file.h"
#include "support/program_fixture.h"

namespace ny94::print {
namespace {

namespace fl = ny94::fields;
using test::cmd;
using test::kLineEnd;
using test::kPageEnd;
using test::page_start;
using test::section;

struct ToolPrint : test::ProgramFixture, ::testing::Test {
  ToolPrint() {
    namespace fs = std::filesystem;
    fs::copy_file(fs::path(NY94_PROGRAM_DIR) / "ny94tool", dir.path() / "ny94tool");
    // The PDF output is written by ny94pdf, which the tool finds beside it.
    fs::create_symlink(fs::path(NY94_PROGRAM_DIR) / "ny94pdf", dir.path() / "ny94pdf");
    // The IT-201 layout: the name line, the wages and the total income at
    // their lines, in Draft.
    test::write_layout(dir.path(), "IT201.P94",
                       section('1') + page_start('1') + "IT-201 1994" + kLineEnd + test::keyword(layout::kKeyword, "NAME") +
                           kLineEnd + "Wages" + cmd(layout::kGoColumn, {40}) + cmd(layout::kField, {static_cast<uint8_t>(fl::IT201::wages.index)}) +
                           kLineEnd + "Total" + cmd(layout::kGoColumn, {40}) +
                           cmd(layout::kField, {static_cast<uint8_t>(fl::IT201::total_income.index)}) + kLineEnd + kPageEnd);
    // Start the program once for its catalogue and screens, then build and
    // save a return with it.
    EXPECT_EQ(run("Q"), 0);
    model::Session& f = program->forms;
    EXPECT_EQ(shell::begin_new_return(*program, 1), 1);
    uint8_t* m = f.screen.records.main.data();
    std::memcpy(m + fl::IT201::yname.offset, "JOHN", 4);
    std::memcpy(m + fl::IT201::lname.offset, "SMITH", 5);
    model::put(m, fl::IT201::wages, 4512345);
    EXPECT_EQ(returns::write_return(f, "C:\\NY94\\SMITH.NY4"), 1);  // the fixture's program directory
  }
  int tool(const std::string& args) {
    const std::string command = arg("ny94tool") + " print " + args + " 2>" + arg("err.txt");
    const int raw = std::system(command.c_str());
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  }
  std::string err() const { return test::read_file(dir.path() / "err.txt"); }
  std::string path(const char* name) const { return (dir.path() / name).string(); }
  // The same as one word of a shell command, whatever the temp directory holds.
  std::string arg(const char* name) const { return "'" + path(name) + "'"; }
};

TEST_F(ToolPrint, LdtHoldsThePrinterBytesOfTheReturn) {
  ASSERT_EQ(tool(arg("SMITH.NY4") + " --ldt " + arg("out.ldt")), 0) << err();
  const std::string ldt = test::read_file(path("out.ldt"));
  // The client letter and invoice follow the return (both switched on).
  // The saved return holds the wages but no total (as one written by
  // another program may): the tool recalculates before it prints.
  const std::string form = "IT-201 1994\r\nSMITH, JOHN\r\nWages" + std::string(34, ' ') + "    45,123.45\r\nTotal" +
                           std::string(34, ' ') + "    45,123.45\r\n\r\n\f";
  EXPECT_EQ(ldt.substr(0, form.size()), form);
  EXPECT_NE(ldt.find("     Dear Client:\r\n", form.size()), std::string::npos);
}

TEST_F(ToolPrint, PdfTextHoldsTheFiguresAtTheirLines) {
  ASSERT_EQ(tool(arg("SMITH.NY4") + " --pdf " + arg("out.pdf")), 0) << err();
  ASSERT_EQ(std::system(("pdftotext -layout " + arg("out.pdf") + " " + arg("out.txt")).c_str()), 0);
  const std::string text = test::read_file(path("out.txt"));
  EXPECT_NE(text.find("IT-201 1994\n"), std::string::npos) << text;
  EXPECT_NE(text.find("SMITH, JOHN\n"), std::string::npos);
  const size_t wages = text.find("Wages");
  ASSERT_NE(wages, std::string::npos);
  EXPECT_NE(text.substr(wages, text.find('\n', wages) - wages).find("45,123.45"), std::string::npos) << "on its line";
}

// A damaged layout (emptied, grown far past any form's, or a FIFO in its
// place) is reported as a missing one: exit 1 naming it, no print file.
TEST_F(ToolPrint, DamagedLayoutExitsWithOneAndNamesIt) {
  namespace fs = std::filesystem;
  for (const char* damage : {"empty", "huge", "fifo"}) {
    SCOPED_TRACE(damage);
    fs::remove(path("IT201.P94"));
    if (std::string(damage) == "fifo") {
      ASSERT_EQ(::mkfifo(path("IT201.P94").c_str(), 0600), 0);
    } else {
      std::ofstream(path("IT201.P94"), std::ios::binary) << std::string(std::string(damage) == "huge" ? 64 * 1024 + 1 : 0, '\x01');
    }
    EXPECT_EQ(tool(arg("SMITH.NY4") + " --ldt " + arg("out.ldt")), 1);
    EXPECT_NE(err().find("Print file for form not found"), std::string::npos) << err();
    EXPECT_NE(err().find("IT201.P94"), std::string::npos) << err();
    EXPECT_FALSE(fs::exists(path("out.ldt")));
  }
}

// Without laser form images a Laser print still holds its data; the tool
// says on stderr that the forms are missing, and succeeds.
TEST_F(ToolPrint, LaserPrintWithoutItsFormImagesSaysSoAndPrintsTheData) {
  test::write_layout(dir.path(), "IT201.P94",
                     section('2') + page_start('1') + cmd(layout::kLaserForm) + "IT2011*" + cmd(layout::kGoColumn, {40}) +
                         cmd(layout::kField, {static_cast<uint8_t>(fl::IT201::wages.index)}) + kLineEnd + kPageEnd);
  std::filesystem::remove(path("IT2011.HP"));
  ASSERT_EQ(tool(arg("SMITH.NY4") + " --mode laser --choice complete --ldt " + arg("out.ldt")), 0) << err();
  EXPECT_NE(err().find("Sheetcraft Software not installed: no laser form image"), std::string::npos) << err();
  EXPECT_NE(test::read_file(path("out.ldt")).find("45,123.45"), std::string::npos);
}

TEST_F(ToolPrint, MissingLayoutExitsWithOneAndNamesIt) {
  std::filesystem::remove(path("IT201.P94"));
  EXPECT_EQ(tool(arg("SMITH.NY4") + " --ldt " + arg("out.ldt")), 1);
  EXPECT_NE(err().find("Print file for form not found"), std::string::npos) << err();
  EXPECT_NE(err().find("IT201.P94"), std::string::npos) << err();
  EXPECT_FALSE(std::filesystem::exists(path("out.ldt"))) << "no half print file is left";
  EXPECT_EQ(tool(arg("SMITH.NY4") + " --mode fancy --ldt x"), 2);
}

// The PDF's dates are the program's clock: two runs at the same NY94_NOW
// give the same bytes.
TEST_F(ToolPrint, APdfIsRepeatableByteForByte) {
  const std::string now = "NY94_NOW='1995-04-10 09:30' ";
  ASSERT_EQ(std::system((now + arg("ny94tool") + " print " + arg("SMITH.NY4") + " --pdf " + arg("ONE.PDF")).c_str()), 0);
  ASSERT_EQ(std::system((now + arg("ny94tool") + " print " + arg("SMITH.NY4") + " --pdf " + arg("TWO.PDF")).c_str()), 0);
  const std::string one = test::read_file(path("ONE.PDF"));
  EXPECT_EQ(one, test::read_file(path("TWO.PDF")));
  EXPECT_NE(one.find("/CreationDate ("), std::string::npos);
  EXPECT_NE(one.find("19950410093000"), std::string::npos) << "the date of the program's clock";
}

// An output that is the return itself, another return, or no regular file
// is refused before anything is opened: exit 1 naming it, and what was
// there is as it was.  A print over an old print file replaces it whole.
TEST_F(ToolPrint, OutputsThatMustNotBeWrittenAreRefusedAndLeftAlone) {
  namespace fs = std::filesystem;
  fs::copy_file(path("SMITH.NY4"), path("OTHER.NY4"));
  fs::create_hard_link(path("SMITH.NY4"), path("SMITH-LINK.LDT"));
  ASSERT_EQ(::mkfifo(path("PIPE.LDT").c_str(), 0600), 0);
  fs::create_symlink("/dev/full", path("FULL.LDT"));
  fs::create_directory(path("DIR.PDF"));
  const std::string smith = test::read_file(path("SMITH.NY4"));
  struct Case {
    const char* out;
    const char* option;
    const char* why;
  };
  const Case cases[] = {
      {"SMITH.NY4", "--ldt", "is the return being printed"},
      {"SMITH-LINK.LDT", "--pdf", "is the return being printed"},
      {"OTHER.NY4", "--pdf", "is a return file"},
      {"PIPE.LDT", "--ldt", "is a FIFO"},
      {"FULL.LDT", "--ldt", "is a device"},
      {"DIR.PDF", "--pdf", "is a directory"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(tool(arg("SMITH.NY4") + " " + c.option + " " + arg(c.out)), 1) << c.out;
    EXPECT_NE(err().find(std::string(c.out) + ": " + c.why), std::string::npos) << err();
  }
  EXPECT_EQ(test::read_file(path("SMITH.NY4")), smith);
  EXPECT_EQ(test::read_file(path("OTHER.NY4")), smith);
  EXPECT_TRUE(fs::is_fifo(path("PIPE.LDT")));
  EXPECT_TRUE(fs::is_symlink(path("FULL.LDT")));
  EXPECT_TRUE(fs::is_directory(path("DIR.PDF")));

  { std::ofstream(path("OLD.LDT")) << "an old print file"; }
  ASSERT_EQ(tool(arg("SMITH.NY4") + " --ldt " + arg("OLD.LDT")), 0) << err();
  EXPECT_NE(test::read_file(path("OLD.LDT")).find("IT-201 1994"), std::string::npos);
  for (const auto& entry : fs::directory_iterator(dir.path()))
    EXPECT_EQ(entry.path().filename().string().find(".$$$"), std::string::npos) << entry.path();
}

// The tool itself has no PDF library: without ny94pdf beside it a PDF
// cannot be written, and it says so; the print file needs no helper.
TEST_F(ToolPrint, PdfWithoutItsHelperSaysWhatIsMissing) {
  std::filesystem::remove(path("ny94pdf"));
  EXPECT_EQ(tool(arg("SMITH.NY4") + " --pdf " + arg("out.pdf")), 1);
  EXPECT_NE(err().find("ny94pdf"), std::string::npos) << err();
  EXPECT_NE(err().find("PDF output needs"), std::string::npos) << err();
  EXPECT_FALSE(std::filesystem::exists(path("out.pdf")));
  EXPECT_EQ(tool(arg("SMITH.NY4") + " --ldt " + arg("out.ldt")), 0) << err();
}

}  // namespace
}  // namespace ny94::print
