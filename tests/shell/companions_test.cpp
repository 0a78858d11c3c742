// The other programs of the package: the menu with the three codes, where a
// program is looked for and how it is started in this one's place, what a
// failed start leaves, and the set-up screen that fills in directories.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ny94/fields.h"
#include "support/form_spot.h"
#include "support/program_fixture.h"
#include "support/shell_word.h"
#include "support/temp_dir.h"

namespace ny94::test {
namespace {

namespace fs = std::filesystem;

void write_text(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// The options file of a first run, with records replaced or added.
void set_options(ProgramFixture& fx, const std::vector<std::string>& records) {
  ASSERT_EQ(fx.run("Q"), 0);
  std::ifstream in(fx.dir.path() / "VO94.OPT");
  std::string line, text;
  while (std::getline(in, line)) {
    bool replaced = false;
    for (const std::string& r : records) replaced = replaced || (!line.empty() && line[0] == r[0]);
    if (!replaced) text += line + "\n";
  }
  for (const std::string& r : records) text += r + "\n";
  write_text(fx.dir.path() / "VO94.OPT", text);
}

std::string entry(const std::string& code, const std::string& program_dir, const std::string& data_dir = "") {
  std::string e = code;
  e.resize(2, ' ');
  std::string d = program_dir;
  d.resize(25, ' ');
  std::string s = data_dir;
  s.resize(25, ' ');
  return e + d + s;
}

// Drive C: is the fixture's directory, so the package's own places
// (C:\KELVOR94, C:\NJ94 ...) lie inside it.  Starting a program is recorded:
// the host path tried, and what the machine looked like at that moment.
struct CompanionRun : ProgramFixture {
  CompanionRun() {
    drive_mapping = "C=" + dir.str();
    prepare = [this](shell::Program& p) {
      p.shell.start_program = [this, &p](const std::string& host) {
        tried.push_back(fs::relative(host, dir.path()).string());
        terminal_given = console().suspended;
        screen_cleared = platform::row_text(p.machine.video, 1, 1, 80) == std::string(80, ' ');
        options_written = fs::exists(dir.path() / "VO94.OPT");
        temp_file_left = fs::exists(dir.path() / "TEMP!.S94");
        return fs::exists(host) ? exec_result : platform::ExecError::kNotFound;
      };
    };
  }
  void program_file(const std::string& relative) { write_text(dir.path() / relative, "#!/bin/sh\n"); }

  std::vector<std::string> tried;
  platform::ExecError exec_result = platform::ExecError::kNotFound;
  bool terminal_given = false, screen_cleared = false, options_written = false, temp_file_left = true;
};

class Companions : public CompanionRun, public ::testing::Test {};

TEST_F(Companions, TheMenuShowsTheThreeCodes) {
  set_options(*this, {"X" + entry("NJ", "C:\\NJ94"), "Y" + entry("CT", ""), "Z" + entry("PA", "")});
  ASSERT_EQ(run("6{ESC}Q"), 0);
  const std::string menu = platform::screen_text(at_key(1));
  EXPECT_NE(menu.find("OTHER PROGRAMS"), std::string::npos);
  EXPECT_EQ(row_at_key(1, 10, 45, 46), "NJ");
  EXPECT_EQ(row_at_key(1, 11, 45, 46), "CT");
  EXPECT_EQ(row_at_key(1, 12, 45, 46), "PA");
  EXPECT_EQ(program->ui.menu_file, "NYSCRN1.S94");
}

// Where each start looks, in order (the recorder sees the places whose
// directory exists); every start here fails (the recorder runs nothing), so
// each ends on message 17 with the menu still there.
TEST_F(Companions, ProgramsAreLookedForInTheirPlaces) {
  struct Case {
    const char* name;
    std::vector<std::string> records;
    std::vector<std::string> files;  // program files present
    const char* keys;
    std::vector<std::string> tried;
  };
  const Case cases[] = {
      {"federal in the package directory", {"tC:\\PKG"}, {"PKG/tax94.exe"}, "F", {"PKG/tax94.exe"}},
      {"federal in the package's own place", {"tC:\\PKG"}, {"PKG/x", "KELVOR94/TAX94.EXE"}, "f",
       {"PKG/TAX94.EXE", "KELVOR94/TAX94.EXE"}},
      {"federal code of an entry, in lower case", {"X" + entry("us", "C:\\FED")}, {"FED/TAX94.EXE", "KELVOR94/x"}, "1",
       {"FED/TAX94.EXE", "KELVOR94/TAX94.EXE"}},
      {"installed code in its default place", {"Y" + entry("NJ", "C:\\ELSE")}, {"ELSE/x", "NJ94/NJ94.EXE"}, "2",
       {"ELSE/NJ94.EXE", "NJ94/NJ94.EXE"}},
      {"other code: its own directory only", {"Z" + entry("PA", "C:\\PA")}, {"PA/x", "PA94/PA94.EXE"}, "3",
       {"PA/PA94.EXE"}},
      {"blank code: 94.EXE", {"X" + entry("", "C:\\ST")}, {"ST/94.EXE"}, "1", {"ST/94.EXE"}},
  };
  for (const Case& c : cases) {
    CompanionRun fx;
    set_options(fx, c.records);
    for (const std::string& f : c.files) fx.program_file(f);
    ASSERT_EQ(fx.run(std::string("6") + c.keys + "{ESC}Q"), 0) << c.name;
    EXPECT_EQ(fx.tried, c.tried) << c.name;
    EXPECT_EQ(fx.row_at_key(2, 24, 3, 20), "Program not found.") << c.name;
    EXPECT_NE(platform::screen_text(fx.at_key(2)).find("OTHER PROGRAMS"), std::string::npos) << c.name;
  }
}

// Before the start the program has left as at shutdown and handed the
// terminal over; a start that fails for memory says so.
TEST_F(Companions, AStartLeavesFirstAndTooLittleMemoryIsMessage4) {
  set_options(*this, {"tC:\\PKG"});
  program_file("PKG/TAX94.EXE");
  exec_result = platform::ExecError::kNoMemory;
  ASSERT_EQ(run("11{F10}Y6F{ESC}Q"), 0);
  ASSERT_EQ(tried.size(), 1u);
  EXPECT_TRUE(terminal_given);
  EXPECT_TRUE(screen_cleared);
  EXPECT_TRUE(options_written);
  EXPECT_FALSE(temp_file_left) << "the temp work file is deleted before the start";
  EXPECT_FALSE(console().suspended) << "the terminal is taken back";
  const size_t after = console().history.size() - 2;
  EXPECT_EQ(row_at_key(after, 24, 3, 19), "Not enough memory");
}

// A failed start leaves the return usable: the copy of an NYC-203 kept in
// the temp work file is read back after resuming the return.
TEST_F(Companions, AFailedStartKeepsTheReturnInMemory) {
  using namespace fields::IT201;
  const std::string to_city = form_spot(dir.path(), 1, city_earnings_tax.index).keys;
  ASSERT_EQ(run("11" + to_city + "{F6}{ENTER}{TAB}{TAB}{TAB}010194{F10}{DOWN}{ENTER}{TAB}{TAB}{TAB}020294{F10}{ESC}" +
                "{F10}Y" + "6F{ESC}" + "13" + to_city + "{F6}{ENTER}{F10}{ESC}{F10}YQ"),
            0);
  EXPECT_EQ(tried, std::vector<std::string>{"TAX94.EXE"});
  size_t failed = 0;
  while (failed < console().history.size() && row_at_key(failed, 24).find("Program not found.") == std::string::npos)
    ++failed;
  bool shown = false;
  for (size_t i = failed; i < console().history.size() && !shown; ++i)
    shown = row_at_key(i, 1).find("NYC-203") != std::string::npos &&
            row_at_key(i, 10).find("from 01/01/94") != std::string::npos;
  EXPECT_TRUE(shown) << "the first copy came back from the temp work file";
}

// The set-up screen: a code typed with a blank program directory fills both
// directories from where its program is found (its own directory at the
// root, else the program directory) and is kept in upper case; an entry
// that has a directory keeps it.
TEST_F(Companions, SetUpFillsProgramDirectories) {
  set_options(*this, {"Z" + entry("", "C:\\MINE", "C:\\MINE\\DATA")});
  program_file("NJ94/NJ94.EXE");
  program_file("PA94.EXE");
  ASSERT_EQ(run("6I{CTRL-END}C:\\PKG{ENTER}nj{ENTER}{ENTER}pa{ENTER}{ENTER}ny{F10}{ESC}Q"), 0);
  const shell::Options& o = program->options;
  EXPECT_EQ(o.package_dir, "C:\\PKG");
  EXPECT_EQ(o.other_states[0].code, "NJ");
  EXPECT_EQ(o.other_states[0].program_dir, "C:\\NJ94" + std::string(18, ' '));
  EXPECT_EQ(o.other_states[0].data_dir, "C:\\NJ94" + std::string(18, ' '));
  EXPECT_EQ(o.other_states[1].code, "PA");
  EXPECT_EQ(o.other_states[1].program_dir, "C:\\" + std::string(22, ' '));
  EXPECT_EQ(o.other_states[2].code, "ny");
  EXPECT_EQ(o.other_states[2].program_dir, "C:\\MINE" + std::string(18, ' '));
  EXPECT_EQ(o.other_states[2].data_dir, "C:\\MINE\\DATA" + std::string(13, ' '));
}

}  // namespace
}  // namespace ny94::test

namespace ny94::test {
namespace {

// The real start, program and companion as separate processes: "F" replaces
// the program by the companion script in the package directory (its name in
// another case), which finds the options written, the temp work file gone
// and none of the program's files open.
TEST(CompanionStart, ACompanionScriptReplacesTheProgram) {
  TempDir d;
  for (const auto& e : fs::directory_iterator(NY94_PROGRAM_DIR)) {
    const std::string name = e.path().filename().string();
    if (e.is_regular_file() && name != "ny94tool" && name != "ny94pdf" && name != "VO94.OPT") fs::copy_file(e.path(), d.path() / name);
  }
  const fs::path script = d.path() / "pkg" / "tax94.exe";
  write_text(script,
             "#!/bin/sh\n"
             "echo \"started $0\"\n"
             "[ -f VO94.OPT ] && echo options\n"
             "[ -f 'TEMP!.S94' ] || echo no-temp\n"
             "ls -l /proc/$$/fd | grep -c 'TEMP!' || true\n");
  fs::permissions(script, fs::perms::owner_all, fs::perm_options::add);
  // Drive C: is the directory itself: DOS paths without the blanks or the
  // length the system's temp directory may have.
  const std::string mapping = "C=" + d.str();
  const platform::Drives drives(mapping);
  const std::string here = drives.dos_path_of(d.str());
  write_text(d.path() / "VO94.OPT", "B" + here + "\nC" + here + "\nt" + drives.dos_path_of((d.path() / "pkg").string()) + "\n");
  const fs::path out = d.path() / "out.txt";
  const std::string command = "cd " + shell_word(d.str()) + " && NY94_CONSOLE=headless NY94_KEYS='11{F10}Y6F' NY94_DRIVES=" + shell_word(mapping) + " ./ny94 > " +
                              shell_word(out.string()) + " 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0);
  std::ifstream in(out);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), "started " + script.string() + "\noptions\nno-temp\n0\n");
}

}  // namespace
}  // namespace ny94::test
