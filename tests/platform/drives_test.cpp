#include "platform/drives.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "platform/dospath.h"
#include "../support/temp_dir.h"

namespace ny94::platform {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

void write_file(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

std::string read_stream(std::FILE* f) {
  std::string text;
  for (int c; (c = std::fgetc(f)) != EOF;) text += static_cast<char>(c);
  return text;
}

std::set<std::string> names_in(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
  return names;
}

TEST(DrivesMapping, LettersEitherCaseAndDefaultC) {
  const Drives d("a=/srv/floppy/;D=/data");
  EXPECT_EQ(d.mount(0), "/srv/floppy");
  EXPECT_EQ(d.mount(3), "/data");
  EXPECT_EQ(d.mount(2), "/");
  EXPECT_FALSE(d.mapped(1));
  EXPECT_EQ(d.mount(26), "");
  EXPECT_EQ(Drives("c=/srv").mount(2), "/srv");
  EXPECT_EQ(Drives(" x ; C=/srv ; 1=/y").mount(2), "/srv");  // malformed entries skipped
}

TEST(Drives, ResolvesExistingNamesWithoutRegardToCase) {
  TempDir tmp;
  fs::create_directories(tmp.path() / "Tax");
  write_file(tmp.path() / "Tax" / "Smith.ny4", "return");
  Drives d("C=" + tmp.str());
  const std::string host = (tmp.path() / "Tax" / "Smith.ny4").string();
  EXPECT_EQ(d.resolve("C:\\TAX\\SMITH.NY4"), host);
  EXPECT_EQ(d.resolve("c:/tax/smith.NY4"), host);
  std::FILE* f = d.open("C:\\TAX\\SMITH.NY4", "r");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(read_stream(f), "return");
  std::fclose(f);
  EXPECT_EQ(d.last_critical_error, kNoCriticalError);
}

// A file opened once is opened again by its host path; when that path no
// longer holds a file, the name is matched afresh.
TEST(Drives, ReopenedFileIsMatchedAgainWhenItsHostEntryChanges) {
  TempDir tmp;
  write_file(tmp.path() / "forms.s94", "first");
  Drives d("C=" + tmp.str());
  auto read = [&d]() {
    std::FILE* f = d.open("C:\\FORMS.S94", "rb");
    if (f == nullptr) return std::string("(none)");
    std::string text = read_stream(f);
    std::fclose(f);
    return text;
  };
  EXPECT_EQ(read(), "first");
  EXPECT_EQ(read(), "first");
  fs::remove(tmp.path() / "forms.s94");
  write_file(tmp.path() / "Forms.S94", "second");  // another spelling
  EXPECT_EQ(read(), "second");
  fs::remove(tmp.path() / "Forms.S94");
  fs::create_directory(tmp.path() / "Forms.S94");  // a directory is never opened
  EXPECT_EQ(read(), "(none)");
  fs::remove(tmp.path() / "Forms.S94");
  EXPECT_EQ(read(), "(none)");
}

// What the lookup keeps for the run never hides a change: a file another
// program adds to a directory listed before is found, and a directory that
// was found before and has gone is looked for again.
TEST(Drives, LookupKeptForTheRunFollowsChangesOnTheDisk) {
  TempDir tmp;
  fs::create_directories(tmp.path() / "Data" / "Tax");
  write_file(tmp.path() / "Data" / "Tax" / "a.ny4", "a");
  Drives d("C=" + tmp.str());
  EXPECT_EQ(d.resolve("C:\\DATA\\TAX\\A.NY4"), (tmp.path() / "Data" / "Tax" / "a.ny4").string());
  EXPECT_EQ(d.resolve("C:\\DATA\\TAX\\B.NY4"), (tmp.path() / "Data" / "Tax" / "B.NY4").string());
  write_file(tmp.path() / "Data" / "Tax" / "b.Ny4", "b");
  EXPECT_EQ(d.resolve("C:\\DATA\\TAX\\B.NY4"), (tmp.path() / "Data" / "Tax" / "b.Ny4").string());
  fs::rename(tmp.path() / "Data", tmp.path() / "dATA");
  EXPECT_EQ(d.resolve("C:\\DATA\\TAX\\A.NY4"), (tmp.path() / "dATA" / "Tax" / "a.ny4").string());
  fs::remove_all(tmp.path() / "dATA");
  EXPECT_EQ(d.resolve("C:\\DATA\\TAX\\A.NY4"), "");
  EXPECT_EQ(d.last_critical_error, kNoCriticalError);
}

// The program's own directory is where its file lies, even beside a
// directory whose name is its DOS name exactly.
TEST(Drives, AKnownHostPathIsTheDirectoryItsDosNameMeans) {
  TempDir tmp;
  fs::create_directories(tmp.path() / "Prog");
  fs::create_directories(tmp.path() / "PROG");
  write_file(tmp.path() / "Prog" / "vo94.opt", "own");
  Drives d("C=" + tmp.str());
  EXPECT_EQ(d.resolve("C:\\PROG\\VO94.OPT"), (tmp.path() / "PROG" / "VO94.OPT").string());
  EXPECT_EQ(d.dos_path_of_known((tmp.path() / "Prog" / "ny94").string()), "C:\\PROG\\NY94");
  EXPECT_EQ(d.resolve("C:\\PROG\\VO94.OPT"), (tmp.path() / "Prog" / "vo94.opt").string());
  EXPECT_EQ(d.resolve("C:\\PROG"), (tmp.path() / "Prog").string()) << "the directory itself as well";
  ASSERT_EQ(d.change_directory("C:\\PROG"), 1);
  EXPECT_EQ(d.resolve("VO94.OPT"), (tmp.path() / "Prog" / "vo94.opt").string());
}

// The program's own files are taken by their name as spelled, below the
// program directory however that is spelled: a name in another case is not
// them, and what is not a regular file is never opened (a FIFO would block).
TEST(Drives, OwnFilesAreReadByTheNameAsSpelled) {
  TempDir tmp;
  fs::create_directories(tmp.path() / "Prog");
  Drives d("C=" + tmp.str());
  ASSERT_EQ(d.dos_path_of_known((tmp.path() / "Prog" / "ny94").string()), "C:\\PROG\\NY94");
  ASSERT_EQ(d.change_directory("C:\\PROG"), 1);
  const std::string own = (tmp.path() / "Prog" / "VO94.OPT").string();
  EXPECT_EQ(d.as_spelled("VO94.OPT"), own);
  EXPECT_EQ(d.as_spelled("C:\\PROG\\VO94.OPT"), own);

  write_file(tmp.path() / "Prog" / "vo94.opt", "lower");
  EXPECT_EQ(d.open_as_spelled("VO94.OPT"), nullptr) << "another spelling is another file";
  ASSERT_EQ(::mkfifo(own.c_str(), 0600), 0);
  EXPECT_EQ(d.open_as_spelled("VO94.OPT"), nullptr) << "a FIFO is not opened";
  fs::remove(own);
  write_file(own, "upper");
  std::FILE* f = d.open_as_spelled("VO94.OPT");
  ASSERT_NE(f, nullptr);
  char text[8] = {};
  EXPECT_EQ(std::fread(text, 1, sizeof text, f), 5u);
  EXPECT_STREQ(text, "upper");
  std::fclose(f);
  EXPECT_EQ(d.open_as_spelled("Z:\\VO94.OPT"), nullptr) << "an unmapped drive";
}

TEST(Drives, ExactSpellingWinsAmongCaseVariants) {
  TempDir tmp;
  write_file(tmp.path() / "vo94.opt", "lower");
  write_file(tmp.path() / "VO94.OPT", "upper");
  write_file(tmp.path() / "Vo94.Opt", "mixed");
  Drives d("C=" + tmp.str());
  EXPECT_EQ(d.resolve("C:\\vo94.opt"), (tmp.path() / "vo94.opt").string());
  EXPECT_EQ(d.resolve("C:\\VO94.OPT"), (tmp.path() / "VO94.OPT").string());
  EXPECT_EQ(d.resolve("C:\\Vo94.Opt"), (tmp.path() / "Vo94.Opt").string());
  // No exact spelling: the first variant in byte order.
  EXPECT_EQ(d.resolve("C:\\vO94.oPT"), (tmp.path() / "VO94.OPT").string());
}

TEST(Drives, CreatesMissingNamesInUpperCase) {
  TempDir tmp;
  fs::create_directories(tmp.path() / "Tax");
  Drives d("C=" + tmp.str());
  std::FILE* f = d.open("C:\\tax\\new.ny4", "wb");
  ASSERT_NE(f, nullptr);
  std::fputs("x", f);
  std::fclose(f);
  EXPECT_EQ(names_in(tmp.path() / "Tax"), std::set<std::string>{"NEW.NY4"});
  EXPECT_EQ(d.make_directory("C:\\tax\\old"), 1);
  EXPECT_TRUE(fs::is_directory(tmp.path() / "Tax" / "OLD"));
  EXPECT_TRUE(d.is_directory("C:\\TAX\\OLD"));
  EXPECT_TRUE(d.exists("c:\\tax\\new.NY4"));
}

TEST(Drives, MissingOrBlockedDirectoryFailsWithoutCriticalError) {
  TempDir tmp;
  write_file(tmp.path() / "FILE", "not a directory");
  Drives d("C=" + tmp.str());
  EXPECT_EQ(d.resolve("C:\\NOPE\\X.NY4"), "");
  EXPECT_EQ(d.open("C:\\NOPE\\X.NY4", "wb"), nullptr);
  EXPECT_EQ(d.resolve("C:\\FILE\\X.NY4"), "");
  EXPECT_EQ(d.open("C:\\FILE\\X.NY4", "wb"), nullptr);
  EXPECT_EQ(d.make_directory("C:\\FILE\\SUB"), 0);
  EXPECT_EQ(d.change_directory("C:\\FILE"), 0);
  EXPECT_EQ(d.open("C:\\", "rb"), nullptr);  // a directory is not a file
  EXPECT_EQ(d.last_critical_error, kNoCriticalError);
  EXPECT_FALSE(fs::exists(tmp.path() / "NOPE"));
}

TEST(Drives, RelativePathsFollowEachDrivesCurrentDirectory) {
  TempDir c_root, a_root;
  fs::create_directories(c_root.path() / "work" / "ny94");
  Drives d("C=" + c_root.str() + ";A=" + a_root.str());
  EXPECT_EQ(d.current_directory(2), "C:\\");
  EXPECT_EQ(d.change_directory("C:\\WORK"), 1);
  EXPECT_EQ(d.current_directory(2), "C:\\WORK");
  EXPECT_EQ(d.change_directory("ny94"), 1);
  EXPECT_EQ(d.current_directory(2), "C:\\WORK\\NY94");
  EXPECT_EQ(d.resolve("X.NY4"), (c_root.path() / "work" / "ny94" / "X.NY4").string());
  EXPECT_EQ(d.resolve("..\\X"), (c_root.path() / "work" / "X").string());
  EXPECT_EQ(d.resolve(".\\..\\..\\..\\..\\X"), (c_root.path() / "X").string());  // never above the mount
  EXPECT_EQ(d.change_directory("MISSING"), 0);
  EXPECT_EQ(d.current_directory(2), "C:\\WORK\\NY94");

  // Another current drive: bare names go there, "C:" names to C:'s directory.
  EXPECT_EQ(d.select_drive(0), 1);
  EXPECT_EQ(d.current_drive(), 0);
  EXPECT_EQ(d.resolve("X"), (a_root.path() / "X").string());
  EXPECT_EQ(d.resolve("C:X"), (c_root.path() / "work" / "ny94" / "X").string());
  EXPECT_EQ(d.resolve("\\X"), (a_root.path() / "X").string());
  EXPECT_EQ(d.change_directory("C:\\"), 1);  // changes C:, the current drive stays A:
  EXPECT_EQ(d.current_directory(2), "C:\\");
  EXPECT_EQ(d.current_drive(), 0);
}

TEST(Drives, StartsInTheHostWorkingDirectoryInsideC) {
  TempDir tmp;
  fs::create_directories(tmp.path() / "ny94");
  const fs::path before = fs::current_path();
  fs::current_path(tmp.path() / "ny94");
  const Drives inside("C=" + tmp.str());
  const Drives outside("C=" + tmp.str() + "/ny94/x;D=" + tmp.str());
  fs::current_path(before);
  EXPECT_EQ(inside.current_directory(2), "C:\\NY94");
  EXPECT_EQ(outside.current_directory(2), "C:\\");
  EXPECT_EQ(outside.current_directory(3), "D:\\");  // only C: follows the host
}

TEST(Drives, UnmappedDriveIsNotReady) {
  TempDir tmp;
  const std::string gone = tmp.str() + "/gone";
  const std::vector<std::pair<const char*, std::function<bool(Drives&)>>> calls = {
      {"resolve", [](Drives& d) { return d.resolve("B:\\X").empty(); }},
      {"open", [](Drives& d) { return d.open("B:\\X", "wb") == nullptr; }},
      {"select", [](Drives& d) { return d.select_drive(1) == 0 && d.current_drive() == 2; }},
      {"chdir", [](Drives& d) { return d.change_directory("B:\\") == 0; }},
      {"find", [](Drives& d) {
         FindData data;
         return d.find_first("B:\\*.*", 0, data) == 0;
       }},
      {"free", [](Drives& d) { return d.free_space('b') == -1; }},
      {"total", [](Drives& d) { return d.total_space('B') == -1; }},
  };
  for (const std::string& mapping : {std::string("C=") + tmp.str(), "C=" + tmp.str() + ";B=" + gone}) {
    for (const auto& [name, call] : calls) {
      Drives d(mapping);
      EXPECT_TRUE(call(d)) << name << " with " << mapping;
      EXPECT_EQ(d.last_critical_error, kErrDriveNotReady) << name << " with " << mapping;
    }
  }
  EXPECT_FALSE(fs::exists(gone));
}

TEST(Drives, DosPathOfTakesTheLongestMount) {
  TempDir tmp;
  const Drives d("C=/;D=" + tmp.str());
  EXPECT_EQ(d.dos_path_of(tmp.str() + "/work/x/ny94"), "D:\\WORK\\X\\NY94");
  EXPECT_EQ(d.dos_path_of(tmp.str()), "D:\\");
  std::string sibling_on_c = "C:";  // a mount holds only its own subtree
  for (const char ch : tmp.str() + "-other/x") sibling_on_c += ch == '/' ? '\\' : static_cast<char>(std::toupper(ch));
  EXPECT_EQ(d.dos_path_of(tmp.str() + "-other/x"), sibling_on_c);
  EXPECT_EQ(d.dos_path_of("/usr/lib/../bin"), "C:\\USR\\BIN");
  EXPECT_EQ(Drives("C=" + tmp.str()).dos_path_of("/etc"), "");
}

TEST(DrivesPath, NameValidity) {
  const std::vector<std::pair<std::string, bool>> cases = {
      {"SMITH.NY4", true},     {"readme", true},   {"NAME.$$$", true},         {"TEMP!.S94", true},
      {"A", true},             {"X.A", true},      {"longername.ny4", false},  {"a.b.c", false},
      {"X.ABCD", false},       {".hidden", false}, {"has space", false},       {"NAME.", false},
      {"", false},             {"a+b", false},     {"caf\xc3\xa9.txt", false}, {"A*.TXT", false},
  };
  for (const auto& [name, valid] : cases) EXPECT_EQ(dos_name_valid(name), valid) << name;
}

TEST(DrivesPath, WildcardMatching) {
  struct Case {
    const char* pattern;
    const char* name;
    bool match;
  };
  const Case cases[] = {
      {"*.NY4", "SMITH.NY4", true},      {"*.NY4", "smith.ny4", true},     {"*.NY4", "SMITH.BNY", false},
      {"*.NY4", "NY4", false},           {"*.*", "README", true},          {"*", "README", true},
      {"*", "A.TXT", false},             {"S*.NY4", "SMITH.NY4", true},    {"S*X.NY4", "SMITH.NY4", true},
      {"?????.NY4", "SMITH.NY4", true},  {"????.NY4", "SMITH.NY4", false}, {"SMITH?.NY4", "SMITH.NY4", true},
      {"*.N?4", "X.NY4", true},          {"*.NY", "X.NY4", false},         {"TEMP!.S94", "temp!.s94", true},
      {"SMITH.NY4", "SMITHS.NY4", false}, {"*.", "README", true},          {"*.", "A.TXT", false},
  };
  for (const Case& c : cases) EXPECT_EQ(dos_wildcard_match(c.pattern, c.name), c.match) << c.pattern << " " << c.name;
}

TEST(Drives, FindListsMatchingEntriesOnceInUpperCase) {
  TempDir tmp;
  fs::create_directories(tmp.path() / "tax" / "OLD.NY4");
  write_file(tmp.path() / "tax" / "smith.ny4", "12345");
  write_file(tmp.path() / "tax" / "JONES.NY4", "1");
  write_file(tmp.path() / "tax" / "jones.ny4", "1234567");
  write_file(tmp.path() / "tax" / "notes.txt", "");
  write_file(tmp.path() / "tax" / "longfilename.ny4", "");
  write_file(tmp.path() / "tax" / "two words.ny4", "");
  Drives d("C=" + tmp.str());

  auto list = [&d](const char* pattern, uint8_t attributes) {
    std::vector<std::string> found;
    FindData data;
    for (int more = d.find_first(pattern, attributes, data); more == 1; more = d.find_next(data)) {
      found.push_back(data.name + " " + std::to_string(data.size) + " " + std::to_string(data.attributes));
    }
    EXPECT_EQ(d.find_next(data), 0);  // stays at the end
    return found;
  };
  EXPECT_EQ(list("C:\\TAX\\*.NY4", 0), (std::vector<std::string>{"JONES.NY4 1 32", "SMITH.NY4 5 32"}));
  EXPECT_EQ(list("c:/tax/*.ny4", kAttrDirectory),
            (std::vector<std::string>{"JONES.NY4 1 32", "OLD.NY4 0 16", "SMITH.NY4 5 32"}));
  EXPECT_TRUE(list("C:\\TAX\\*.BNY", 0).empty());
  EXPECT_TRUE(list("C:\\NOPE\\*.*", 0).empty());
  EXPECT_EQ(d.change_directory("C:\\TAX"), 1);
  EXPECT_EQ(list("S*.*", 0), std::vector<std::string>{"SMITH.NY4 5 32"});
}

TEST(Drives, FindGivesDosDateAndTimeOfLocalModificationTime) {
  struct Case {
    int year, month, day, hour, minute, second;
    uint16_t date, time;
  };
  const Case cases[] = {
      {1995, 4, 15, 10, 30, 7, (15 << 9) | (4 << 5) | 15, (10 << 11) | (30 << 5) | 3},
      {1980, 1, 1, 0, 0, 0, (0 << 9) | (1 << 5) | 1, 0},
      {2024, 12, 31, 23, 59, 59, (44 << 9) | (12 << 5) | 31, (23 << 11) | (59 << 5) | 29},
      {1979, 6, 30, 12, 0, 0, (0 << 9) | (1 << 5) | 1, 0},  // before DOS time began
  };
  TempDir tmp;
  Drives d("C=" + tmp.str());
  for (const Case& c : cases) {
    const fs::path file = tmp.path() / "STAMP.NY4";
    write_file(file, "");
    std::tm local{};
    local.tm_year = c.year - 1900;
    local.tm_mon = c.month - 1;
    local.tm_mday = c.day;
    local.tm_hour = c.hour;
    local.tm_min = c.minute;
    local.tm_sec = c.second;
    local.tm_isdst = -1;
    const timeval times[2] = {{std::mktime(&local), 0}, {std::mktime(&local), 0}};
    ASSERT_EQ(::utimes(file.c_str(), times), 0);
    FindData data;
    ASSERT_EQ(d.find_first("C:\\*.NY4", 0, data), 1);
    EXPECT_EQ(data.dos_date, c.date) << c.year << "-" << c.month << "-" << c.day;
    EXPECT_EQ(data.dos_time, c.time) << c.hour << ":" << c.minute << ":" << c.second;
  }
}

TEST(Drives, SpaceOfAMountedDirectory) {
  TempDir tmp;
  Drives d("C=" + tmp.str());
  struct statvfs vfs {};
  ASSERT_EQ(::statvfs(tmp.str().c_str(), &vfs), 0);
  const int64_t host_total = static_cast<int64_t>(vfs.f_blocks * vfs.f_frsize);
  const int64_t total = d.total_space('c');
  EXPECT_EQ(total, std::min<int64_t>(host_total, 2147418112));
  EXPECT_EQ(d.total_space('C'), total);
  const int64_t free = d.free_space('C');
  EXPECT_GT(free, 0);
  EXPECT_LE(free, total);
  EXPECT_EQ(d.last_critical_error, kNoCriticalError);
}

TEST(Drives, RenameAndRemoveAsDos) {
  TempDir c_root, a_root;
  write_file(c_root.path() / "smith.$$$", "new");
  write_file(c_root.path() / "SMITH.NY4", "old");
  fs::create_directories(c_root.path() / "SUB");
  Drives d("C=" + c_root.str() + ";A=" + a_root.str());
  EXPECT_EQ(d.rename("C:\\SMITH.$$$", "C:\\SMITH.NY4"), 0);  // never over an existing file
  EXPECT_EQ(d.rename("C:\\SMITH.$$$", "A:\\SMITH.NY4"), 0);  // never across drives
  EXPECT_EQ(d.rename("C:\\MISSING.$$$", "C:\\X.NY4"), 0);
  EXPECT_EQ(d.remove("C:\\SUB"), 0);                          // delete is for files
  EXPECT_EQ(d.remove("C:\\MISSING.NY4"), 0);
  EXPECT_EQ(d.remove("C:\\smith.ny4"), 1);
  EXPECT_EQ(d.rename("C:\\SMITH.$$$", "C:\\smith.ny4"), 1);
  EXPECT_EQ(names_in(c_root.path()), (std::set<std::string>{"SMITH.NY4", "SUB"}));
  std::FILE* f = d.open("C:\\SMITH.NY4", "rb");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(read_stream(f), "new");
  std::fclose(f);
  EXPECT_TRUE(fs::is_empty(a_root.path()));
}

}  // namespace
}  // namespace ny94::platform
