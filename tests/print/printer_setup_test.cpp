#include <gtest/gtest.h>

#include <string>

#include "print/driver.h"
#include "print/print_fixture.h"
#include "support/program_fixture.h"

namespace ny94::print {
namespace {

// The printer set-up dialogs in the whole program, reached by F7 from a new
// IT-201: "1" the set-up screen, then its own keys.
struct PrinterSetUp : test::ProgramFixture, ::testing::Test {
  // Runs the set-up keys and leaves the program; the options as written.
  std::string run_set_up(const std::string& keys) {
    run("11{F7}1" + keys + "{ESC}{ESC}{F10}Y{ESC}Q");
    return test::read_file(dir.path() / "VO94.OPT");
  }
  // Whether the text stood on the screen at any key the program read.
  bool seen(const std::string& text) {
    for (size_t i = 0; i < console().history.size(); ++i)
      if (platform::screen_text(at_key(i)).find(text) != std::string::npos) return true;
    return false;
  }
};

TEST_F(PrinterSetUp, ConfirmedCodesBecomeManual) {
  const std::string opt = run_set_up("2{ESC}Y");
  EXPECT_NE(opt.find("\nVM 18 27 80"), std::string::npos) << "manual, the grid as the driver filled it: " << opt;
  EXPECT_EQ(program->options.print.codes.sent('A'), "\x12\x1bP");
  EXPECT_TRUE(seen("Are you sure you want to change control codes?"));
}

TEST_F(PrinterSetUp, DeclinedCodesStayTheDriversOwn) {
  const std::string opt = run_set_up("2{ESC}N");
  EXPECT_NE(opt.find("\nVD 18 27 80"), std::string::npos) << opt;
}

TEST_F(PrinterSetUp, ChangingThePrinterLoadsItsDriver) {
  const std::string opt = run_set_up("15");
  EXPECT_NE(opt.find("\nS51"), std::string::npos) << "HP Laserjet on LPT1";
  EXPECT_EQ(program->options.print.codes.sent('C'), "\x1b&d0D");
  EXPECT_TRUE(seen("HP Laserjet"));
  EXPECT_TRUE(seen("N/A"));
}

TEST_F(PrinterSetUp, PortAndSetupString) {
  const std::string opt = run_set_up("33" "4\\27\\69{ENTER}");
  EXPECT_NE(opt.find("\nS23"), std::string::npos) << opt;
  EXPECT_NE(opt.find("\nG\\27\\69"), std::string::npos) << opt;
  EXPECT_TRUE(seen("LPT3"));
}

}  // namespace
}  // namespace ny94::print
