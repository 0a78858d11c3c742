#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "shell/options.h"
#include "support/temp_dir.h"

namespace ny94::shell {
namespace {

ColourNumbers numbers(const std::string& e) {
  ColourNumbers c;
  std::string* order[] = {&c.screen_background, &c.screen_text, &c.title, &c.field, &c.message,
                          &c.key_number, &c.menu_background, &c.menu_text, &c.hot, &c.box};
  for (int i = 0; i < 10; ++i) *order[i] = e.substr(i * 2, 2);
  return c;
}

TEST(OptionsColours, DefaultNumbersDeriveTheColourDefaults) {
  EXPECT_EQ(derive_attributes(default_colour_numbers('C')), screen::kColourColours);
  // The monochrome set clears the message line to black, which the
  // derivation would not: the defaults are assigned, not derived.
  screen::Colours mono = derive_attributes(default_colour_numbers('M'));
  EXPECT_EQ(mono.message_line, 0x07);
  EXPECT_EQ(mono.highlight, 0x70);
  EXPECT_EQ(mono.key_label, 0x70);
}

TEST(OptionsColours, BackgroundAboveSevenActsAsItsDarkTwin) {
  screen::Colours nine = derive_attributes(numbers("09071507111103001515"));
  screen::Colours one = derive_attributes(numbers("01071507111103001515"));
  EXPECT_EQ(nine, one);
  EXPECT_EQ(nine.screen, 0x17);
  EXPECT_EQ(nine.key_label, 0x71);
}

TEST(OptionsColours, CheckRejectsOutOfRangeAndEqualPairs) {
  struct Case { const char* e; bool valid; };
  const Case cases[] = {
      {"01071507111103001515", true},    // the colour defaults
      {"01071607111103001515", false},   // title "16" is above "15"
      {"01071507117 03001515", false},   // one digit: "7 " compares above "15"
      {"01011507111103001515", false},   // screen text equals screen background
      {"01071507111103031515", false},   // menu text equals menu background
      {"01071507110103001515", false},   // key number equals screen background
  };
  for (const Case& c : cases) {
    ColourNumbers n = numbers(c.e);
    EXPECT_EQ(colour_numbers_valid(n), c.valid) << c.e;
  }
}

TEST(OptionsColours, InvalidPairResetsEveryColourToTheDisplayDefaults) {
  Options o;
  o.colours = numbers("02021507111103001515");
  screen::Colours attributes{};
  apply_colour_numbers(o, attributes, 'M');
  EXPECT_EQ(attributes, screen::kMonoColours);
  EXPECT_EQ(o.colours.screen_background, "00");
  EXPECT_EQ(o.colours.title, "15");
}

class OptionsFile : public ::testing::Test {
 protected:
  std::string read_back(const std::string& text, Options& o) {
    const std::string path = (dir.path() / "OPT").string();
    std::FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
    f = std::fopen(path.c_str(), "rb");
    OptionsEnv env{drives, attributes, 'C'};
    read_options(o, f, env);
    std::fclose(f);
    return options_text(o);
  }
  test::TempDir dir;
  platform::Drives drives{"C=/"};
  screen::Colours attributes = screen::kColourColours;
};

TEST_F(OptionsFile, RecordsAreWrittenInOrderAtTheirWidths) {
  Options o;
  o.data_dir = "C:\\TAX";
  o.fees[0] = 2500;
  o.fees[26] = 99999;
  o.print.code_grid[0] = {27, 64, 0, 0, 0};
  const std::string text = options_text(o);
  std::string keys;
  size_t start = 0;
  std::string d, v, five, x;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    const std::string line = text.substr(start, end - start);
    keys += line[0];
    if (line[0] == 'D') d = line;
    if (line[0] == 'V') v = line;
    if (line[0] == '5') five = line;
    if (line[0] == 'X') x = line;
    start = end + 1;
  }
  EXPECT_EQ(keys, "ABbCcDEFGHIJKLMNOPQRqrsSTUVXYZt5pe");
  EXPECT_EQ(d, "D114111YNNYNNYYNNYYYNNN") << "print choice, mode, batch 1, substitute, batch 2 ...";
  EXPECT_EQ(v.size(), 1u + 1u + 165u);
  EXPECT_EQ(v.substr(0, 8), "VD 27 64");
  EXPECT_EQ(five.size(), 1u + 27u * 6u);
  EXPECT_EQ(five.substr(1, 6), " 25.00");
  EXPECT_EQ(five.substr(1 + 26 * 6, 6), "999.99");
  EXPECT_EQ(five.substr(7, 6), "      ") << "a fee of 0 is blank";
  EXPECT_EQ(x.size(), 53u);
}

TEST_F(OptionsFile, ReadingWhatWasWrittenGivesTheSameSettings) {
  Options o;
  o.data_dir = "D:\\RETURNS";
  o.temp_dir = "C:\\TMP";
  o.title_code = "AB123";
  o.whole_dollar = 'Y';
  o.sort_order = '4';
  o.colours = numbers("04071507111102000315");
  o.preparer_name = "ANN PREPARER";
  o.print.printer_type = '5';
  o.print.horizontal_text = " -2";
  o.other_states[1].code = "NJ";
  o.other_states[1].program_dir = "C:\\NJ94";
  o.fees[3] = 12345;
  o.recalc_after_entry = 'Y';
  const std::string written = options_text(o);
  Options back;
  EXPECT_EQ(read_back(written, back), written);
  EXPECT_EQ(back.print.horizontal, -2);
  EXPECT_EQ(back.fees[3], 12345);
  EXPECT_EQ(back.recalc_after_entry, 'Y');
  EXPECT_EQ(back.preparer_name.size(), 30u);
  EXPECT_EQ(back.temp_file_mode, 2) << "temp drive C: differs from data drive D:";
  EXPECT_EQ(attributes.screen, 0x47);
}

TEST_F(OptionsFile, LastRecordWinsUnknownKeysAndUnfinishedLinesAreIgnored) {
  Options o;
  read_back("cFIRST\n~garbage\ncSECND\nBC:\\DATA\nCC:\\DATA\ncLAST!", o);
  EXPECT_EQ(o.title_code, "SECND");
  EXPECT_EQ(o.data_dir, "C:\\DATA");
  EXPECT_EQ(o.temp_file_mode, 2) << "C: here is the host root, far above 2 MB";
}

// A file of a version before the switch has no record of it: the switch
// stays off and everything else reads as before.
TEST_F(OptionsFile, AFileWithoutTheRecalculateRecordReadsAsBefore) {
  Options o;
  o.recalc_after_entry = 'Y';
  std::string older = options_text(o);
  older.erase(older.rfind("eY\n"));
  Options back;
  EXPECT_EQ(read_back(older, back), older + "eN\n");
  EXPECT_EQ(back.recalc_after_entry, 'N');
}

TEST_F(OptionsFile, FileWithoutColoursKeepsTheDefaultsAndBadColoursResetThem) {
  Options o;
  read_back("LNAME\n", o);
  EXPECT_EQ(attributes, screen::kColourColours);
  attributes = {};
  read_back("E01011507111115000315\n", o);
  EXPECT_EQ(attributes, screen::kColourColours);
  EXPECT_EQ(o.colours.screen_text, "07");
}

TEST_F(OptionsFile, LongValuesAreCutToTheirWidth) {
  Options o;
  read_back("L" + std::string(40, 'N') + "\nT" + "NEW YORK\n", o);
  EXPECT_EQ(o.preparer_name, std::string(30, 'N'));
  EXPECT_EQ(o.state, "NE");
}

TEST(OptionsTempMode, SameDriveFollowsTheDriveSize) {
  test::TempDir dir;
  platform::Drives drives("C=/;A=" + dir.str());
  Options o;
  o.temp_dir = "A:\\";
  o.data_dir = "C:\\DATA";
  EXPECT_EQ(derive_temp_file_mode(o, drives), 2);
  o.data_dir = "a:\\";
  // A: is a mounted directory of an ordinary disk: far above 2 MB as well.
  EXPECT_EQ(derive_temp_file_mode(o, drives), 2);
  platform::Drives unmapped("C=/");
  o.temp_dir = "Q:\\";
  o.data_dir = "Q:\\";
  EXPECT_EQ(derive_temp_file_mode(o, unmapped), 1) << "a drive without a size keeps the file closed";
}

}  // namespace
}  // namespace ny94::shell
