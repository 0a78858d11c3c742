#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/keys.h"
#include "support/program_fixture.h"

namespace ny94::test {
namespace {

namespace fs = std::filesystem;

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class StartUp : public ProgramFixture, public ::testing::Test {};

TEST_F(StartUp, ShowsTheMainMenuAndEndsOnTheClosingScreen) {
  ASSERT_EQ(run("Q"), 0);
  // The main menu as the program waited for the first key.
  const std::string title = row_at_key(0, 1);
  EXPECT_EQ(title.substr(0, 8), "VO94PRO.");
  EXPECT_EQ(title.substr(13, 5), "00000") << "title code two columns after the label";
  EXPECT_EQ(title.substr(65, 8), "04/15/95");
  EXPECT_EQ(title.substr(74, 5), "10:30");
  EXPECT_EQ(at_key(0).at(1, 1).attr, program->ui.colours.title);
  const std::string bar = row_at_key(0, 25);
  EXPECT_EQ(bar.substr(0, 2), "F1");
  EXPECT_EQ(bar.substr(72, 8), "F0Return");
  EXPECT_EQ(at_key(0).at(25, 73).attr, 0x1B);
  EXPECT_EQ(at_key(0).at(25, 75).attr, 0x71);
  // Closing screen.
  EXPECT_EQ(row(10, 28, 53), "THANK YOU for using Kelvor");
  EXPECT_EQ(row(19, 18, 63), "REMEMBER TO BACKUP YOUR TAX RETURN DATA FILES.");
  EXPECT_EQ(row(1), std::string(80, ' '));
  EXPECT_TRUE(fs::exists(dir.path() / "VO94.OPT"));
}

TEST_F(StartUp, EveryLeaveKeyEndsTheProgram) {
  for (const char* keys : {"q", "Q", "{ESC}", "{F10}"}) {
    ProgramFixture run_one;
    EXPECT_EQ(run_one.run(keys), 0) << keys;
    EXPECT_EQ(run_one.console().history.size(), 1u) << keys;
  }
}

TEST_F(StartUp, IgnoringTheOptionsStartsOnDefaultsAndStillWritesThem) {
  std::ofstream(dir.path() / "VO94.OPT") << "cABCDE\n";
  ASSERT_EQ(run("Q", {"-i"}), 0);
  EXPECT_EQ(row_at_key(0, 24, 3, 42), "System options have been set to defaults");
  EXPECT_EQ(row_at_key(0, 1, 14, 18), "00000");
  EXPECT_EQ(console().bells(), 0) << "message 54 is silent";
  const std::string written = read_file(dir.path() / "VO94.OPT");
  EXPECT_NE(written.find("c00000\n"), std::string::npos);
}

TEST_F(StartUp, OptionsFileIsReadAndWrittenBackTheSame) {
  ASSERT_EQ(run("Q"), 0);
  std::string first = read_file(dir.path() / "VO94.OPT");
  // Change a setting by hand, as a preparer's earlier run would have.
  const size_t at = first.find("\nc00000\n");
  ASSERT_NE(at, std::string::npos);
  first.replace(at, 8, "\ncTAXCO\n");
  std::ofstream(dir.path() / "VO94.OPT", std::ios::binary) << first;
  ProgramFixture second;
  fs::copy_file(dir.path() / "VO94.OPT", second.dir.path() / "VO94.OPT");
  ASSERT_EQ(second.run("Q"), 0);
  EXPECT_EQ(second.row_at_key(0, 1, 14, 18), "TAXCO");
  EXPECT_EQ(second.row_at_key(0, 24), std::string(80, ' ')) << "no defaults message";
  EXPECT_EQ(read_file(second.dir.path() / "VO94.OPT"), first);
}

TEST_F(StartUp, AnOptionsFileWithoutARecordIsTakenAsMissing) {
  // Emptied by a crash, or holding nothing the program knows.
  for (const char* text : {"", "\n\n", "~not a record\n", "cTAXCO"}) {
    ProgramFixture one;
    std::ofstream(one.dir.path() / "VO94.OPT", std::ios::binary) << text;
    ASSERT_EQ(one.run("Q"), 0);
    EXPECT_EQ(one.row_at_key(0, 24, 3, 42), "System options have been set to defaults") << text;
    EXPECT_EQ(one.program->options.data_dir, one.program->shell.program_dir) << text;
    EXPECT_NE(read_file(one.dir.path() / "VO94.OPT").find("\nB" + one.program->shell.program_dir + "\n"),
              std::string::npos)
        << "the defaults are written back, not blank directories: " << text;
  }
}

TEST_F(StartUp, TheOptionsFileIsReplacedWholeNeverRewrittenInPlace) {
  // A second name for the old file still shows the old text after the new
  // one took its place: the file was renamed over, not truncated.
  std::ofstream(dir.path() / "VO94.OPT") << "cOLDCO\n";
  fs::create_hard_link(dir.path() / "VO94.OPT", dir.path() / "OLD.OPT");
  ASSERT_EQ(run("Q"), 0);
  EXPECT_EQ(read_file(dir.path() / "OLD.OPT"), "cOLDCO\n");
  EXPECT_NE(read_file(dir.path() / "VO94.OPT").find("\ncOLDCO\n"), std::string::npos);
  EXPECT_FALSE(fs::exists(dir.path() / "VO94.OP$"));
}

TEST_F(StartUp, AnOptionsFileThatCannotBeReplacedIsLeftAndNoPartIsLeftBehind) {
  // A directory stands where the options file would go.
  fs::create_directory(dir.path() / "VO94.OPT");
  ASSERT_EQ(run("Q"), 0);
  EXPECT_TRUE(fs::is_directory(dir.path() / "VO94.OPT"));
  EXPECT_FALSE(fs::exists(dir.path() / "VO94.OP$"));
}

TEST_F(StartUp, AnInvalidColourPairInTheFileResetsTheColours) {
  std::ofstream(dir.path() / "VO94.OPT") << "E04041507111103001515\n";
  ASSERT_EQ(run("Q"), 0);
  EXPECT_EQ(program->ui.colours, screen::kColourColours);
  EXPECT_NE(read_file(dir.path() / "VO94.OPT").find("E01071507111103001515\n"), std::string::npos);
}

TEST_F(StartUp, PrePressedKeyActsOnce) {
  ASSERT_EQ(run("Q", {"x"}), 0);
  EXPECT_EQ(row_at_key(0, 24, 3, 15), "Invalid value");
  EXPECT_EQ(console().bells(), 1);
  EXPECT_EQ(console().history.size(), 1u);
}

TEST_F(StartUp, PrePressedFiveOpensTheFileUtilitiesAtOnce) {
  ASSERT_EQ(run("QQ", {"5"}), 0);
  EXPECT_NE(row_at_key(0, 8).find("FILE UTILITIES"), std::string::npos);
  EXPECT_EQ(row_at_key(1, 10).find("1  Tax Return Menu"), 28u) << "back at the main menu";
}

TEST_F(StartUp, MissingProgramFilesStopWithMessageZero) {
  for (const char* missing : {"NYFORMS.S94", "VO94.S94"}) {
    ProgramFixture broken;
    fs::remove(broken.dir.path() / missing);
    EXPECT_EQ(broken.run(""), 8) << missing;
    EXPECT_EQ(broken.row(24, 3, 41), "Program disk not in B: or not installed") << missing;
    EXPECT_TRUE(broken.console().history.empty()) << "no key is read";
    EXPECT_EQ(broken.program->shell.fatal_detail,
              "NYFORMS.S94 and VO94.S94 must be in the program directory " + broken.dir.str())
        << "the host directory is named for stderr";
  }
}

TEST_F(StartUp, AProgramDirectoryOnNoMappedDriveIsNamedForStderr) {
  drive_mapping = "C=" + (dir.path() / "elsewhere").string();
  fs::create_directories(dir.path() / "elsewhere");
  EXPECT_EQ(run(""), 8);
  EXPECT_EQ(row(24, 3, 41), "Program disk not in B: or not installed");
  EXPECT_NE(program->shell.fatal_detail.find("the program directory " + dir.str() + " is on no drive of NY94_DRIVES"),
            std::string::npos)
      << program->shell.fatal_detail;
}

TEST_F(StartUp, TooLittleMemoryStopsWithMessageFour) {
  EXPECT_EQ(run("", {}, 1000), 8);
  EXPECT_EQ(row(24, 3, 19), "Not enough memory");
}

TEST_F(StartUp, ResumingWithoutAReturnShowsMessageTwelve) {
  ASSERT_EQ(run("13{ESC}Q"), 0);
  EXPECT_EQ(row_at_key(2, 24, 3, 37), "First load a tax return into memory");
}

TEST_F(StartUp, NewReturnMakesTheTempFileAndShutdownDeletesIt) {
  std::vector<bool> temp_file_there;
  before_key = [&] { temp_file_there.push_back(fs::exists(dir.path() / "TEMP!.S94")); };
  ASSERT_EQ(run("1A{F10}Q"), 0);
  // Keys: "1" at the main menu, "A" in the return menu, F10 in form entry,
  // "Q" at the main menu again.
  EXPECT_EQ(temp_file_there, (std::vector<bool>{false, false, true, true}));
  // Key 2 was read inside the new short-form return.
  EXPECT_TRUE(program->forms.ret.copies.return_in_memory());
  EXPECT_EQ(program->forms.ret.copies.entries[0].form, 2);
  EXPECT_EQ(program->options.temp_file_mode, 2);
  EXPECT_FALSE(fs::exists(dir.path() / "TEMP!.S94"));
}

TEST_F(StartUp, ProgramAtADriveRootKeepsItsBackslash) {
  drive_mapping = "C=" + dir.str();
  ASSERT_EQ(run("Q"), 0);
  EXPECT_EQ(program->shell.program_dir, "C:\\");
  EXPECT_EQ(program->options.data_dir, "C:\\");
}

TEST_F(StartUp, DefaultsTakeOverTheFederalModulesOptions) {
  // With the program at the root of C:, the package directory is C:\KELVOR94.
  drive_mapping = "C=" + dir.str();
  fs::create_directories(dir.path() / "KELVOR94");
  std::ofstream(dir.path() / "KELVOR94" / "US94.OPT") << "BD:\\FEDDATA\ncFEDCO\nD14\nLANN PREPARER\n";
  ASSERT_EQ(run("Q", {"-I"}), 0);
  const shell::Options& o = program->options;
  EXPECT_EQ(o.federal_dir, "D:\\FEDDATA") << "the federal module's data directory";
  EXPECT_EQ(o.data_dir, "C:\\") << "our own directories stay on the program directory";
  EXPECT_EQ(o.package_dir, "C:\\KELVOR94");
  EXPECT_EQ(o.title_code, "FEDCO");
  EXPECT_EQ(o.preparer_name.substr(0, 12), "ANN PREPARER");
  EXPECT_EQ(o.print.form_print_mode, '1') << "graphic mode 4 is not ours";
  EXPECT_EQ(row_at_key(0, 24, 3, 42), "System options have been set to defaults");
}

TEST_F(StartUp, DefaultsWithoutAFederalModuleUseTheProgramDirectory) {
  ASSERT_EQ(run("Q", {"-I"}), 0);
  const shell::Options& o = program->options;
  EXPECT_EQ(o.federal_dir, program->shell.program_dir);
  EXPECT_EQ(o.package_dir, program->shell.program_dir);
  EXPECT_EQ(o.temp_dir, program->shell.program_dir);
  EXPECT_EQ(program->forms.temp.path, program->shell.program_dir + "\\TEMP!.S94");
}

TEST(VersionLabel, TakesMonthAndDayOfTheBuildDate) {
  EXPECT_EQ(shell::version_label("Jan  5 1995"), "VO94PRO.0105");
  EXPECT_EQ(shell::version_label("Dec 23 2026"), "VO94PRO.1223");
  EXPECT_EQ(shell::version_label("Xyz 11 1994"), "VO94PRO.0011");
}

}  // namespace
}  // namespace ny94::test

namespace ny94::test {
namespace {

// Started on the defaults without the printer's driver: the defaults'
// message first, and once a key has cleared it the driver's, so neither is
// drawn over unseen.
TEST(StartupMessages, TheDriverMessageComesAfterTheDefaultsMessage) {
  ProgramFixture r;
  for (const auto& entry : std::filesystem::directory_iterator(r.dir.path()))
    if (entry.path().extension() == ".DRV") std::filesystem::remove(entry.path());
  ASSERT_EQ(r.run("{DOWN}{DOWN}Q", {"-i"}), 0);
  EXPECT_EQ(r.row_at_key(0, 24, 3, 42), "System options have been set to defaults");
  EXPECT_EQ(r.row_at_key(1, 24, 3, 32), "Can't find print driver (.DRV)");
  EXPECT_EQ(r.row_at_key(2, 24, 3, 32), std::string(30, ' ')) << "gone at the next key";
}

}  // namespace
}  // namespace ny94::test
