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
  enum Setup { kUnmappedTarget, kFileWhereTargetDirectoryShouldBe, kSourceGone, kTargetFull, kTargetIsADevice };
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
      {"a device under the target's name", kTargetIsADevice, "C:\\BACKUP", 39},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UtilitiesFixture fx;
    const std::string marks = fx.listed("x x");
    if (c.setup == kFileWhereTargetDirectoryShouldBe) fx.write_file("", "BLOCK", "not a directory");
    if (c.setup == kSourceGone) fs::remove(fx.adams);
    // The copy is written to the target's ".$$$" file first.
    if (c.setup == kTargetFull) fs::create_symlink("/dev/full", fx.in("BACKUP", "ADAMS.$$$"));
    if (c.setup == kTargetIsADevice) fs::create_symlink("/dev/full", fx.in("BACKUP", "ADAMS.NY4"));

    EXPECT_EQ(returns::transfer_returns(fx.f, "C:\\DATA", c.target, marks, true), 0);

    EXPECT_EQ(fx.message_line(), fx.message(c.message));
    EXPECT_EQ(fs::exists(fx.adams), c.setup != kSourceGone);
    EXPECT_TRUE(fs::exists(fx.clark));                        // the next one was not touched
    EXPECT_FALSE(fs::exists(fx.in("BACKUP", "CLARK.NY4")));
    // No partial target; a device in the way is left as it was.
    EXPECT_EQ(fs::exists(fs::symlink_status(fx.in("BACKUP", "ADAMS.NY4"))), c.setup == kTargetIsADevice);
  }
}

// The same directory spelled another way, or reached through a link, is
// the same file: nothing is copied onto itself, nothing moved away.
TEST(FileUtilities, ReturnsCopiedOntoThemselvesUnderOtherSpellingsAreSkipped) {
  for (const char* target : {"C:\\DATA\\", "C:\\DATA\\.\\", "C:\\BACKUP\\..\\DATA", "C:\\LINKED"}) {
    for (const bool move : {false, true}) {
      SCOPED_TRACE(std::string(target) + (move ? " move" : " copy"));
      UtilitiesFixture fx;
      fs::create_directory_symlink(fx.c.path() / "DATA", fx.c.path() / "LINKED");
      const std::string bytes = fx.contents(fx.adams);
      // Were the target taken for another file, these would say yes to replacing it.
      fx.keys("YYY");
      EXPECT_EQ(returns::transfer_returns(fx.f, "C:\\DATA", target, fx.listed("xxx"), move), 1);
      EXPECT_EQ(fx.contents(fx.adams), bytes);
      EXPECT_TRUE(fs::exists(fx.baker));
      EXPECT_TRUE(fs::exists(fx.clark));
      EXPECT_FALSE(fs::exists(fx.in("DATA", "ADAMS.BNY")));
    }
  }
}

// Copying onto a return that is there asks first: "no" leaves it and goes
// on with the next; "yes" replaces it and keeps the old one as its backup.
TEST(FileUtilities, CopyingOntoAnExistingReturnAsksAndKeepsABackup) {
  for (const char answer : {'N', 'Y'}) {
    SCOPED_TRACE(answer);
    UtilitiesFixture fx;
    const fs::path old = fx.write_return("BACKUP", "ADAMS.NY4", "Old Adams");
    const std::string old_bytes = fx.contents(old);
    fx.keys(std::string(1, answer));
    EXPECT_EQ(returns::transfer_returns(fx.f, "C:\\DATA", "C:\\BACKUP", fx.listed("x x"), true), 1);
    std::string asked;
    for (int r = 9; r <= 13; ++r) asked += fx.row_at_key(0, r) + "\n";
    EXPECT_NE(asked.find("Replace ADAMS.NY4 in the target directory?"), std::string::npos) << asked;
    EXPECT_TRUE(fs::exists(fx.in("BACKUP", "CLARK.NY4"))) << "the next one went on";
    if (answer == 'N') {
      EXPECT_EQ(fx.contents(old), old_bytes);
      EXPECT_TRUE(fs::exists(fx.adams)) << "not moved away";
      EXPECT_FALSE(fs::exists(fx.in("BACKUP", "ADAMS.BNY")));
    } else {
      EXPECT_EQ(fx.contents(old), fx.contents(fx.in("BACKUP", "ADAMS.NY4")));
      EXPECT_NE(fx.contents(old), old_bytes);
      EXPECT_EQ(fx.contents(fx.in("BACKUP", "ADAMS.BNY")), old_bytes);
      EXPECT_FALSE(fs::exists(fx.adams)) << "moved";
    }
    EXPECT_FALSE(fs::exists(fx.in("BACKUP", "ADAMS.$$$")));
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
