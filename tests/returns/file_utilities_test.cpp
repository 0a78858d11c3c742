#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "returns/file_utilities.h"
#include "returns/return_directory.h"
#include "returns_fixture.h"

namespace ny94::test {
namespace {

namespace fs = std::filesystem;
constexpr char kCheck = returns::kCheckMark;

struct UtilitiesFixture : ReturnsFixture {
  UtilitiesFixture() {
    adams = write_return("DATA", "ADAMS.NY4", "John Adams");
    baker = write_return("DATA", "BAKER.NY4", "Mary Baker");
    clark = write_return("DATA", "CLARK.NY4", "Clark & Sons");
    fs::create_directories(c.path() / "BACKUP");
  }
  // The listing of the data directory with the given entries marked.
  std::string listed(const std::string& marked) {
    EXPECT_EQ(returns::read_return_directory(f, "C:\\DATA", ".NY4"), 3);
    std::string marks(3, ' ');
    for (size_t i = 0; i < marked.size(); ++i) {
      if (marked[i] != ' ') marks[i] = kCheck;
    }
    return marks;
  }
  fs::path in(const char* dir, const char* name) const { return c.path() / dir / name; }
  void run(const std::string& script) {
    keys(script);
    returns::file_utilities(f);
  }
  fs::path adams, baker, clark;
};

TEST(FileUtilities, CopyAndMoveMarkedReturns) {
  for (const bool move : {false, true}) {
    SCOPED_TRACE(move ? "move" : "copy");
    UtilitiesFixture fx;
    const std::string bytes = fx.contents(fx.adams);
    EXPECT_EQ(returns::transfer_returns(fx.f, "C:\\DATA", "C:\\BACKUP", fx.listed("x x"), move), 1);
    EXPECT_EQ(fx.contents(fx.in("BACKUP", "ADAMS.NY4")), bytes);
    EXPECT_TRUE(fs::exists(fx.in("BACKUP", "CLARK.NY4")));
    EXPECT_FALSE(fs::exists(fx.in("BACKUP", "BAKER.NY4")));
    EXPECT_EQ(fs::exists(fx.adams), !move);
    EXPECT_EQ(fs::exists(fx.clark), !move);
    EXPECT_TRUE(fs::exists(fx.baker));
    // The progress box shows the last one.
    EXPECT_EQ(fx.row(13, 19, 50), fx.padded(std::string(move ? "Moving...." : "Copying...") + "C:\\DATA\\CLARK.NY4", 32));
    EXPECT_EQ(fx.row(14, 19, 50), fx.padded("     to...C:\\BACKUP\\CLARK.NY4", 32));
  }
}

TEST(FileUtilities, ReturnCopiedOntoItselfIsSkipped) {
  UtilitiesFixture fx;
  const std::string bytes = fx.contents(fx.adams);
  EXPECT_EQ(returns::transfer_returns(fx.f, "C:\\DATA", "c:\\data", fx.listed("xx"), true), 1);
  EXPECT_EQ(fx.contents(fx.adams), bytes);
  EXPECT_TRUE(fs::exists(fx.baker));
  EXPECT_EQ(fx.message_line(), std::string(50, ' '));
}

TEST(FileUtilities, FailuresStopWithTheirMessageAndKeepTheSource) {
  enum Setup { kUnmappedTarget, kFileWhereTargetDirectoryShouldBe, kSourceGone, kTargetFull };
  struct Case {
    const char* what;
    Setup setup;
    const char* target;
    int message;
  };
  const Case cases[] = {
      {"target drive not ready", kUnmappedTarget, "Q:\\", 39},
      {"file in place of the target directory", kFileWhereTargetDirectoryShouldBe, "C:\\BLOCK", 39},
      {"source gone after listing", kSourceGone, "C:\\BACKUP", 37},
      {"target disk full", kTargetFull, "C:\\BACKUP", 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UtilitiesFixture fx;
    const std::string marks = fx.listed("x x");
    if (c.setup == kFileWhereTargetDirectoryShouldBe) fx.write_file("", "BLOCK", "not a directory");
    if (c.setup == kSourceGone) fs::remove(fx.adams);
    if (c.setup == kTargetFull) fs::create_symlink("/dev/full", fx.in("BACKUP", "ADAMS.NY4"));

    EXPECT_EQ(returns::transfer_returns(fx.f, "C:\\DATA", c.target, marks, true), 0);

    EXPECT_EQ(fx.message_line(), fx.message(c.message));
    EXPECT_EQ(fs::exists(fx.adams), c.setup != kSourceGone);
    EXPECT_TRUE(fs::exists(fx.clark));                        // the next one was not touched
    EXPECT_FALSE(fs::exists(fx.in("BACKUP", "CLARK.NY4")));
    EXPECT_FALSE(fs::exists(fs::symlink_status(fx.in("BACKUP", "ADAMS.NY4"))));  // no partial target
  }
}

TEST(FileUtilities, CopyFromTheMenuAsksForTheDirectoriesThenPicks) {
  UtilitiesFixture fx;
  fx.run("1{ENTER}C:\\BACKUP{F2} {DOWN}{DOWN} {ENTER}{ESC}");
  EXPECT_EQ(fx.row_at_key(1, 11, 13, 37), "From drive/path: C:\\DATA ");
  EXPECT_TRUE(fs::exists(fx.in("BACKUP", "ADAMS.NY4")));
  EXPECT_FALSE(fs::exists(fx.in("BACKUP", "BAKER.NY4")));
  EXPECT_TRUE(fs::exists(fx.in("BACKUP", "CLARK.NY4")));
  EXPECT_TRUE(fs::exists(fx.adams));
  EXPECT_TRUE(fx.f.directory.reread);
  // The menu is back as it was before the copy.
  EXPECT_EQ(fx.row(8, 34, 47), "FILE UTILITIES");
}

TEST(FileUtilities, MoveToTheSameDriveIsRefusedAndEscLeavesEverything) {
  UtilitiesFixture fx;
  fx.run("4{ENTER}C:\\DATA{F2}{CTRL-END}{ESC}{ESC}");
  EXPECT_EQ(fx.row_at_key(10, 24, 3, 39), "TO drive cannot be same as FROM drive");
  EXPECT_TRUE(fs::exists(fx.adams));
}

TEST(FileUtilities, DeleteAsksOnceForAllMarkedReturns) {
  for (const char answer : {'Y', 'N'}) {
    SCOPED_TRACE(answer);
    UtilitiesFixture fx;
    fx.run(std::string("2 {DOWN} {ENTER}") + answer + "{ESC}");
    EXPECT_EQ(fx.row_at_key(5, 10, 24, 55), "Are you sure you want to delete?");
    EXPECT_EQ(fs::exists(fx.adams), answer == 'N');
    EXPECT_TRUE(fs::exists(fx.baker));
    EXPECT_EQ(fs::exists(fx.clark), answer == 'N');
  }
}

TEST(FileUtilities, RestoredBackupTakesThePlaceOfTheReturn) {
  UtilitiesFixture fx;
  const fs::path backup = fx.write_return("DATA", "BAKER.BNY", "Old Baker");
  const std::string old_bytes = fx.contents(backup);
  fx.write_return("DATA", "CLARK.BNY", "Old Clark");
  fx.f.directory.reread = false;  // restoring reads the backups whatever was listed
  fx.run("3{ENTER}{ESC}");
  EXPECT_EQ(fx.contents(fx.baker), old_bytes);
  EXPECT_FALSE(fs::exists(backup));
  EXPECT_TRUE(fs::exists(fx.in("DATA", "CLARK.BNY")));
  EXPECT_NE(fx.contents(fx.clark), fx.contents(fx.in("DATA", "CLARK.BNY")));
}

TEST(FileUtilities, MenuUnderTheHeaderUntilEscQOrF10) {
  for (const char* leave : {"{ESC}", "q", "Q", "{F10}"}) {
    SCOPED_TRACE(leave);
    UtilitiesFixture fx;
    fx.run(leave);
    EXPECT_EQ(fx.row_at_key(0, 1, 21, 63), "NEW YORK STATE INDIVIDUAL INCOME TAX - 1994");
    EXPECT_EQ(fx.row_at_key(0, 13, 29, 47), "4  Move Tax Returns");
    EXPECT_EQ(fx.row_at_key(0, 25, 73, 80), "F0Return");
  }
}

}  // namespace
}  // namespace ny94::test
