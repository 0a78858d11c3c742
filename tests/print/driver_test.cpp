#include <gtest/gtest.h>

#include <string>

#include "print/driver.h"
#include "print/print_fixture.h"
#include "screen/messages.h"

namespace ny94::print {
namespace {

using settings::PrinterCodes;

PrinterCodes parsed(const std::string& text) {
  PrinterCodes codes;
  reset_codes(codes);
  parse_driver(text, codes);
  return codes;
}

TEST(DriverFile, LinesFollowTheFileRules) {
  const PrinterCodes c = parsed(
      "A=\"\x1b@\"\n"
      "B  =  \"\x0f\n"             // blanks skipped, the quote need not close
      "C=\"\"\n"                    // empty
      "Dxyz=\x1b-0\n"              // text between key and "=" ignored, no quote
      "E=\"first\"\nE=\"\x1b" "E\"\n"  // a later line replaces
      "P=27,64\n"                  // 64 has no comma
      "Q=1,2,3,\r\n"               // carriage return dropped
      "F=\"never\"");              // a last line without a line feed is ignored
  EXPECT_EQ(c.sent('A'), "\x1b@");
  EXPECT_EQ(c.strings[0].size(), 5u) << "padded with NUL bytes to five";
  EXPECT_EQ(c.sent('B'), "\x0f");
  EXPECT_EQ(c.sent('C'), "");
  EXPECT_EQ(c.sent('D'), "\x1b-0");
  EXPECT_EQ(c.sent('E'), "\x1b" "E");
  EXPECT_EQ(c.sent('F'), "");
  const int p = c.list_start[static_cast<size_t>(number_list_of('P'))];
  ASSERT_GE(p, 0);
  EXPECT_EQ(c.numbers[static_cast<size_t>(p)], 27);
  EXPECT_EQ(c.numbers[static_cast<size_t>(p + 1)], settings::kListEnd);
  const int q = c.list_start[static_cast<size_t>(number_list_of('Q'))];
  EXPECT_EQ(c.numbers[static_cast<size_t>(q + 2)], 3);
  EXPECT_EQ(c.numbers[static_cast<size_t>(q + 3)], settings::kListEnd);
}

TEST(DriverFile, NumbersBeyondTheTableAreDroppedNotWrittenPastIt) {
  std::string text;
  for (int line = 0; line < 100; ++line) {
    text += "R=";
    for (int n = 0; n < 30; ++n) text += std::to_string(n) + ",";
    text += "\n";
  }
  text += "\n\n\nS=5,\n";  // blank lines are lists for list 0
  const PrinterCodes c = parsed(text);
  EXPECT_EQ(c.numbers_used, settings::kNumberTableSize);
  EXPECT_EQ(c.numbers.back(), settings::kListEnd) << "the last list keeps its end mark";
}

TEST(DriverFile, ListKeysAreTheThirtySevenOfTheFormat) {
  EXPECT_EQ(number_list_of('P'), 1);
  EXPECT_EQ(number_list_of('b'), 10);
  EXPECT_EQ(number_list_of('j'), 37);
  EXPECT_EQ(number_list_of('k'), 0);
  EXPECT_EQ(number_list_of(' '), 0);
}

TEST(SetupString, TranslatesBackslashNumbersAndLiterals) {
  struct Case { const char* text; std::string bytes; };
  const Case cases[] = {
      {"\\27\\69", std::string("\x1b" "E\r")},
      {"\\27 E", std::string("\x1b" "E\r")},
      {"\\27\\64 X", std::string("\x1b@X\r")},
      {"   ", ""},
      {"\\300", std::string(1, static_cast<char>(300 % 256)) + "\r"},
      {"\\0\\1", std::string("\0\x01\r", 3)},  // sent only up to the NUL
  };
  for (const Case& c : cases) EXPECT_EQ(translate_setup(c.text), c.bytes) << c.text;
}

struct DriverLoad : test::PrintFixture, ::testing::Test {};

TEST_F(DriverLoad, DefaultCodesFillTheGridFromTheDriver) {
  options.print.printer_type = '1';
  options.print.code_source = 'D';
  ASSERT_EQ(load_driver(session), 1);
  EXPECT_EQ(options.print.codes.sent('C'), "\x1b-1");
  EXPECT_EQ((options.print.code_grid[2]), (std::array<uint16_t, 5>{27, '-', '1', 0, 0}));
}

TEST_F(DriverLoad, ManualCodesReplaceAToKButNotLToO) {
  options.print.printer_type = '2';
  options.print.code_source = 'M';
  options.print.code_grid[0] = {27, 0, 77, 0, 0};
  ASSERT_EQ(load_driver(session), 1);
  EXPECT_EQ(options.print.codes.sent('A'), "\x1b") << "a code of 0 ends the string";
  EXPECT_EQ(options.print.codes.sent('M'), "\x1bx1") << "M comes from the driver";
}

TEST_F(DriverLoad, LongStringsAreSentWholeButShowFiveBytes) {
  options.print.printer_type = '5';
  ASSERT_EQ(load_driver(session), 1);
  EXPECT_GT(options.print.codes.sent('K').size(), 5u);
  EXPECT_EQ(options.print.code_grid[10][4], static_cast<uint8_t>(options.print.codes.sent('K')[4]));
  EXPECT_EQ(code_source_text(options.print), "N/A");
}

TEST_F(DriverLoad, MissingDriverShowsMessage32AndLeavesTheStringsEmpty) {
  std::filesystem::remove(dir.path() / "IBM9.DRV");
  options.print.printer_type = '3';
  EXPECT_EQ(load_driver(session), 0);
  EXPECT_EQ(options.print.codes.sent('A'), "");
  EXPECT_NE(row(24).find("Can't find print driver (.DRV)"), std::string::npos) << row(24);
}

// Every delivered driver gives the strings the engine and the layouts rely
// on: underline on and off, the page length or set-up, a normal pitch.
TEST_F(DriverLoad, DeliveredDriversDefineTheSharedStrings) {
  for (char type : {'1', '2', '3', '4', '5', '6'}) {
    options.print.printer_type = type;
    options.print.code_source = 'D';
    ASSERT_EQ(load_driver(session), 1) << type;
    for (char letter : {'A', 'C', 'D', 'K', 'O'}) EXPECT_FALSE(options.print.codes.sent(letter).empty()) << type << letter;
    EXPECT_NE(options.print.codes.sent('C'), options.print.codes.sent('D')) << type;
  }
}

}  // namespace
}  // namespace ny94::print
