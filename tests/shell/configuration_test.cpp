// The system configuration: its menu, the directories and switches with the
// temp work file moved along, the colours, the preparer and the title code,
// each used at once and kept in VO94.OPT.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "ny94/fields.h"
#include "platform/keys.h"
#include "shell/options.h"
#include "support/form_spot.h"
#include "support/program_fixture.h"

namespace ny94::test {
namespace {

namespace fs = std::filesystem;

// The value of the options file's record `key`.
std::string option_record(const fs::path& file, char key) {
  std::ifstream lines(file);
  std::string line, value;
  while (std::getline(lines, line))
    if (!line.empty() && line[0] == key) value = line.substr(1);
  return value;
}

// A return file as the listing reads it: the header record.
void write_return(const fs::path& dir, const std::string& name, const std::string& description) {
  std::string header = std::string("\x29\x00H", 3) + "04/15/95" + "10:30" + description;
  header.resize(41, ' ');
  std::ofstream(dir / (name + ".NY4"), std::ios::binary) << header;
}

std::string upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// The whole program with a few helpers for finding what it showed.
struct ConfigurationRun : ProgramFixture {
  // The DOS path of a host path on C: (the fixture's own temp directory),
  // in lower case.
  std::string dos(const fs::path& host) const {
    std::string text = "c:/" + fs::relative(host, dir.root().path()).string();
    for (char& c : text) c = c == '/' ? '\\' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
  }
};

class Configuration : public ConfigurationRun, public ::testing::Test {};

// Directories typed in lower case are kept in upper case, and the list of
// returns reads the new data directory at once (the re-read flag): the
// return picker that found nothing lists the return there.
TEST_F(Configuration, DirectoriesAreUpperCasedAndTheListingReadsTheNewOneAtOnce) {
  fs::create_directories(dir.path() / "returns");
  write_return(dir.path() / "returns", "SMITHJ", "John Smith");
  const std::string data = dos(dir.path() / "returns");
  ASSERT_EQ(run("12{ESC}" "41{CTRL-END}" + data + "{ENTER}{F10}{ESC}" "12{ESC}{ESC}Q"), 0);
  EXPECT_GE(first_key_showing(24, "No tax returns found"), 0) << "nothing listed in the program directory";
  const long listed = first_key_showing(6, "SMITHJ");
  ASSERT_GE(listed, 0) << "the picker lists the return of the new data directory";
  EXPECT_NE(row_at_key(static_cast<size_t>(listed), 6).find("John Smith"), std::string::npos);
  EXPECT_EQ(program->options.data_dir, upper(data));
  EXPECT_EQ(option_record(dir.path() / "VO94.OPT", 'B'), upper(data));
}

// The switches are the settings the rest of the program reads at once:
// whole-dollar rounding applies to the next amount typed.
TEST_F(Configuration, SwitchesAreStoredAndUsed) {
  ASSERT_EQ(run("41{ENTER}{ENTER}{ENTER}YNN3{F10}{ESC}Q"), 0);
  const shell::Options& o = program->options;
  EXPECT_EQ(o.whole_dollar, 'Y');
  EXPECT_EQ(o.auto_advance, 'N');
  EXPECT_EQ(o.show_descriptions, 'N');
  EXPECT_EQ(o.sort_order, '3');
  EXPECT_EQ(option_record(dir.path() / "VO94.OPT", 'F').substr(0, 4), "Y3NN");
}

// "Recalculate after each entry": with Y the wages typed on page 3 reach
// line 16 (the total) as the field is left, without F4; with N (the
// default) the total waits.  The switch is kept in a record of its own.
TEST(ConfigurationSwitches, RecalculateAfterEachEntry) {
  for (const char answer : {'Y', 'N'}) {
    SCOPED_TRACE(answer);
    ConfigurationRun r;
    std::string keys = "41";
    for (int i = 0; i < 7; ++i) keys += "{ENTER}";
    keys += std::string(1, answer) + "{F10}{ESC}" "11{ALT-3}1000{TAB}{F10}Y{F10}";
    ASSERT_EQ(r.run(keys), 0);
    EXPECT_EQ(r.program->options.recalc_after_entry, answer);
    EXPECT_EQ(option_record(r.dir.path() / "VO94.OPT", 'e'), std::string(1, answer));
    const long left = r.first_key_showing(10, "OK to quit without saving");  // after F10
    ASSERT_GT(left, 0);
    const std::string total = r.row_at_key(static_cast<size_t>(left) - 1, 19, 60, 80);
    EXPECT_EQ(total.find("1000.00") != std::string::npos, answer == 'Y') << total;
  }
}

// F2 and F3 fill in the standard and the monochrome numbers and editing
// goes on; leaving derives the attributes (the next screen shows them) and
// an invalid pair puts back the display's defaults.
TEST_F(Configuration, ColoursScreen) {
  struct Case {
    const char* keys;
    const char* record;  // the "E" record written at shutdown
  };
  const Case cases[] = {
      {"{F3}04{F10}", "04071507071500071515"},      // monochrome, then a red background
      {"{F3}{F2}{F10}", "01071507111103001515"},    // back to the standard colours
      {"07{F10}", "01071507111103001515"},          // text and background the same
      {"7{F10}", "01071507111103001515"},           // one digit is not a colour number
      {"{F3}{ENTER}00{F10}", "01071507111103001515"},  // black on black
  };
  for (const Case& c : cases) {
    ConfigurationRun fx;
    ASSERT_EQ(fx.run(std::string("42") + c.keys + "{ESC}Q"), 0) << c.keys;
    EXPECT_EQ(option_record(fx.dir.path() / "VO94.OPT", 'E'), c.record) << c.keys;
    shell::Options expected;
    expected.colours = shell::default_colour_numbers('C');
    const std::string r = c.record;
    expected.colours.screen_background = r.substr(0, 2);
    expected.colours.screen_text = r.substr(2, 2);
    expected.colours.message = r.substr(8, 2);
    expected.colours.key_number = r.substr(10, 2);
    expected.colours.menu_background = r.substr(12, 2);
    expected.colours.menu_text = r.substr(14, 2);
    const screen::Colours attrs = shell::derive_attributes(expected.colours);
    EXPECT_EQ(fx.program->ui.colours, attrs) << c.keys;
    // The configuration menu after the screen: its box and the cleared
    // screen around it in the new colours.
    const long menu = fx.first_key_showing(7, "SYSTEM CONFIGURATION", 2);
    ASSERT_GE(menu, 0) << c.keys;
    EXPECT_EQ(fx.at_key(static_cast<size_t>(menu)).at(6, 14).attr, attrs.box) << c.keys;
    EXPECT_EQ(fx.at_key(static_cast<size_t>(menu)).at(20, 2).attr, attrs.message_line) << c.keys;
  }
  ConfigurationRun mono;
  ASSERT_EQ(mono.run("42{F3}{F10}{ESC}Q"), 0);
  EXPECT_EQ(mono.program->ui.colours, shell::derive_attributes(shell::default_colour_numbers('M')));
  EXPECT_EQ(mono.attr(10, 28), 0x07) << "the closing screen in the monochrome screen colour";
}

// From the form-entry menu: the preparer and the title code, written to the
// options file, the title code on row 1 at once; settings are not the
// return, so leaving the return asks nothing.
TEST_F(Configuration, PreparerAndTitleCodeFromFormEntry) {
  ASSERT_EQ(run("11{F5}73PANN LEE{ENTER}LEE TAX{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}"
                "123456789{F10}4TAXCO{ENTER}{ESC}{F10}Q"),
            0);
  const fs::path opt = dir.path() / "VO94.OPT";
  EXPECT_EQ(option_record(opt, 'J').substr(0, 1), "P");
  EXPECT_EQ(option_record(opt, 'L'), std::string("ANN LEE") + std::string(23, ' '));
  EXPECT_EQ(option_record(opt, 'U'), std::string("LEE TAX") + std::string(23, ' '));
  EXPECT_EQ(option_record(opt, 'K'), "123-45-6789");
  EXPECT_EQ(option_record(opt, 'c'), "TAXCO");
  const long back = first_key_showing(7, "SYSTEM CONFIGURATION");
  ASSERT_GE(back, 0);
  EXPECT_GE(first_key_showing(1, program->ui.version_label + " TAXCO", static_cast<size_t>(back) + 2), 0) << "row 1 at once";
  EXPECT_EQ(first_key_showing(10, "OK to quit without saving"), -1) << "the return is still saved";
}

// The menu keeps its item between visits, and its leave keys all leave.
TEST_F(Configuration, TheMenuRemembersItsItem) {
  ASSERT_EQ(run("4{DOWN}{DOWN}{ESC}4{F10}4q4QQ"), 0);
  const screen::Colours& c = program->ui.colours;
  EXPECT_EQ(at_key(5).at(11, 26).attr, c.highlight) << "Paid Preparer highlighted again";
  EXPECT_EQ(at_key(1).at(9, 26).attr, c.highlight) << "the first visit starts on the first item";
  EXPECT_EQ(console().history.size(), 11u) << "F10, q and Q each left the menu";
}

// The temp work file moves with its directory: two NYC-203 copies (one in
// memory, one in the temp work file), a new temp work directory, and the
// copy in the file is read back from the new place.  From form entry the
// file is open; from the main menu it lies closed on the disk; a new place
// where the file cannot be made keeps the old one in use.
TEST_F(Configuration, TheTempWorkFileMovesWithItsDirectory) {
  using namespace fields::IT201;
  const std::string to_city = form_spot(dir.path(), 1, city_earnings_tax.index).keys;
  const std::string two_copies =
      "11" + to_city + "{F6}{ENTER}{TAB}{TAB}{TAB}010194{F10}{DOWN}{ENTER}{TAB}{TAB}{TAB}020294{F10}{ESC}";
  const std::string first_copy = to_city + "{F6}{ENTER}";
  struct Case {
    const char* name;
    bool from_entry;
    bool blocked;  // a directory stands where the new file would be made
  };
  for (const Case c : {Case{"from form entry", true, false}, Case{"from the main menu", false, false},
                       Case{"new file cannot be made", true, true}}) {
    ConfigurationRun fx;
    fs::create_directories(fx.dir.path() / "work");
    if (c.blocked) fs::create_directories(fx.dir.path() / "work" / "TEMP!.S94");
    const std::string new_dir = fx.dos(fx.dir.path() / "work");
    const std::string change = "1{ENTER}{ENTER}{CTRL-END}" + new_dir + "{ENTER}{F10}{ESC}";
    const std::string script = c.from_entry ? two_copies + "{F5}7" + change + first_copy + "{F10}{ESC}{F10}YQ"
                                            : two_copies + "{F10}Y4" + change + "13" + first_copy + "{F10}{ESC}{F10}YQ";
    ASSERT_EQ(fx.run(script), 0) << c.name;
    const long changed = fx.first_key_showing(4, "DIRECTORIES AND SWITCHES");
    ASSERT_GE(changed, 0) << c.name;
    bool shown = false;
    for (size_t i = static_cast<size_t>(changed); i < fx.console().history.size() && !shown; ++i)
      shown = fx.row_at_key(i, 1).find("NYC-203") != std::string::npos &&
              fx.row_at_key(i, 10).find("from 01/01/94") != std::string::npos;
    EXPECT_TRUE(shown) << c.name << ": the first copy came back from the temp work file";
    const shell::Options& o = fx.program->options;
    const std::string old_temp = platform::Drives(fx.drive_mapping).dos_path_of(fx.dir.str());
    EXPECT_EQ(o.temp_dir, c.blocked ? old_temp : upper(new_dir)) << c.name;
    EXPECT_EQ(fx.program->forms.temp.path, o.temp_dir + "\\TEMP!.S94") << c.name;
    EXPECT_EQ(fx.first_key_showing(24, "Invalid drive for temp work file") >= 0, c.blocked) << c.name;
    EXPECT_FALSE(fs::exists(fx.dir.path() / "TEMP!.S94")) << c.name << ": nothing left behind";
  }
}

}  // namespace
}  // namespace ny94::test

namespace ny94::test {
namespace {

// A directory that does not exist: the question, then yes makes it (with
// the missing directory above it) and keeps it, no leaves the old path
// message and makes nothing.  A drive that is not mapped is not asked about.
TEST(ConfigurationDirectories, AMissingDirectoryIsMadeOnYes) {
  const struct {
    const char* name;
    const char* answer;
    bool made;
  } cases[] = {{"yes", "Y", true}, {"no", "N{CTRL-END}", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ConfigurationRun r;
    const fs::path wanted = r.dir.path() / "CLIENTS" / "1994";
    const std::string typed = r.dos(wanted);
    ASSERT_EQ(r.run("41{CTRL-END}" + typed + "{ENTER}" + c.answer + "{F10}{ESC}Q", {"-i"}), 0);
    EXPECT_GE(r.first_key_showing(10, "Directory does not exist. Create it?"), 0);
    EXPECT_EQ(fs::is_directory(wanted), c.made);
    if (c.made) {
      EXPECT_EQ(r.program->options.data_dir, upper(typed));
    } else {
      EXPECT_GE(r.first_key_showing(24, "Drive and/or path invalid."), 0);
      EXPECT_NE(r.program->options.data_dir, upper(typed));
    }
  }
  ConfigurationRun unmapped;
  ASSERT_EQ(unmapped.run("41{CTRL-END}Q:\\TAX{ENTER}{CTRL-END}{F10}{ESC}Q", {"-i"}), 0);
  EXPECT_LT(unmapped.first_key_showing(10, "Directory does not exist"), 0);
  EXPECT_GE(unmapped.first_key_showing(24, "Drive and/or path invalid."), 0);
}

}  // namespace
}  // namespace ny94::test
