#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "returns/return_directory.h"
#include "returns_fixture.h"

namespace ny94::test {
namespace {

constexpr char kCheck = returns::kCheckMark;
constexpr int kFirstRow = 6;

struct PickerFixture : ReturnsFixture {
  PickerFixture() {
    write_return("DATA", "ADAMS.NY4", "John Adams", {1995, 1, 2, 8, 5});
    write_return("DATA", "BAKER.NY4", "Mary Baker", {1994, 3, 15, 9, 0});
    write_return("DATA", "CLARK.NY4", "Clark & Sons", {1994, 3, 15, 14, 30});
  }
  int pick(int mode, const std::string& script, std::string ext = ".NY4") {
    keys(script);
    return returns::pick_return(f, mode, dir, ext, marks);
  }
  std::string dir = "C:\\DATA";
  std::string marks;
};

TEST(ReturnPicker, ListsNameDateTimeAndDescriptionUnderTheHeadingOfItsMode) {
  struct Case {
    int mode;
    const char* heading;
    bool marking_keys;
  };
  const Case cases[] = {{'C', "LOAD A TAX RETURN", false},      {'D', "DELETE TAX RETURNS", true},
                        {'O', "COPY OR MOVE TAX RETURNS", true}, {'P', "PRINT TAX RETURNS", true},
                        {'M', "SELECT FEDERAL RETURN", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<char>(c.mode));
    PickerFixture fx;
    EXPECT_EQ(fx.pick(c.mode, "{ESC}"), 27);
    EXPECT_EQ(fx.row_at_key(0, 3, 3, 30), fx.padded("Drive/Path: C:\\DATA", 28));
    EXPECT_EQ(fx.row_at_key(0, 4, 3, 2 + static_cast<int>(std::string(c.heading).size())), c.heading);
    EXPECT_EQ(fx.row_at_key(0, 5, 9, 40), "Return     Date     Time    Desc");
    EXPECT_EQ(fx.row_at_key(0, kFirstRow, 9, 62), fx.padded("ADAMS      01-02-95 08:05   John Adams", 54));
    EXPECT_EQ(fx.row_at_key(0, kFirstRow + 2, 9, 62), fx.padded("CLARK      03-15-94 14:30   Clark & Sons", 54));
    EXPECT_EQ(fx.row_at_key(0, kFirstRow + 3, 9, 62), std::string(54, ' '));
    EXPECT_EQ(fx.row_at_key(0, 22, 16, 40), " (Cursor on #001 of 003) ");
    EXPECT_EQ(fx.row_at_key(0, 7, 66, 70) == "Space", c.marking_keys);
  }
}

TEST(ReturnPicker, RestoreListsBackupsAndDescriptionsCanBeLeftOut) {
  PickerFixture fx;
  fx.write_return("DATA", "BAKER.BNY", "Old Baker");
  fx.options.show_descriptions = 'N';
  EXPECT_EQ(fx.pick('R', "{ENTER}", ".BNY"), 1);
  EXPECT_EQ(fx.row_at_key(0, 4, 3, 24), "RESTORE BACKUP RETURNS");
  EXPECT_EQ(fx.row_at_key(0, kFirstRow, 9, 62), "BAKER      04-15-95 10:30" + std::string(29, ' '));
  EXPECT_EQ(fx.marks, std::string(1, kCheck));
}

TEST(ReturnPicker, MarksComeBackOnePerEntry) {
  struct Case {
    int mode;
    const char* keys;
    int result;
    std::string marks;
  };
  const Case cases[] = {
      {'C', "{DOWN}{ENTER}", 1, {' ', kCheck, ' '}},
      {'C', " {ENTER}", 1, {kCheck, ' ', ' '}},              // no marking when one is chosen
      {'D', "{ENTER}", 1, {kCheck, ' ', ' '}},
      {'D', " {DOWN} {ENTER}", 1, {kCheck, ' ', kCheck}},
      {'D', "+ -{ENTER}", 1, {kCheck, kCheck, ' '}},
      {'O', "{F9}{ENTER}", 1, {kCheck, kCheck, kCheck}},
      {'D', "cl{ENTER}", 1, {' ', ' ', kCheck}},              // search by name
      {'D', " {ESC}", 27, {' ', ' ', ' '}},
      {'C', "{F10}", 27, {' ', ' ', ' '}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    PickerFixture fx;
    EXPECT_EQ(fx.pick(c.mode, c.keys), c.result);
    EXPECT_EQ(fx.marks, c.marks);
  }
}

TEST(ReturnPicker, RowsBelowTheWindowGetTheirTextsWhenScrolledTo) {
  struct Case {
    const char* keys;
    size_t chosen;
    size_t enter_key;      // index of the Enter key in the script
    const char* top_row;   // the window's first row when Enter was read
  };
  const Case cases[] = {
      {"{END}{ENTER}", 19, 1, "R29        04-15-95 10:30   Client 29"},
      // The search finds a name below the window and brings it to the top.
      {"r27{ENTER}", 17, 3, "R27        04-15-95 10:30   Client 27"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    ReturnsFixture fx;
    for (int i = 0; i < 20; ++i) {
      const std::string name = "R" + std::to_string(10 + i);
      fx.write_return("DATA", name + ".NY4", "Client " + std::to_string(10 + i));
    }
    fx.keys(c.keys);
    std::string dir = "C:\\DATA";
    std::string marks;
    EXPECT_EQ(returns::pick_return(fx.f, 'C', dir, ".NY4", marks), 1);
    EXPECT_EQ(marks.size(), 20u);
    EXPECT_EQ(marks.find(kCheck), c.chosen);
    EXPECT_EQ(fx.row_at_key(c.enter_key, kFirstRow, 9, 50), fx.padded(c.top_row, 42));
  }
}

TEST(ReturnPicker, RowsNumberedLikeF3OrTheScrollReturnCanBeChosen) {
  ReturnsFixture fx;
  for (int i = 0; i < 210; ++i) fx.write_file("DATA", "R" + std::to_string(100 + i) + ".NY4", "");
  for (const size_t row : {size_t{183}, size_t{203}}) {
    SCOPED_TRACE(row);
    fx.keys("r" + std::to_string(100 + row) + "{ENTER}");
    std::string dir = "C:\\DATA";
    std::string marks;
    EXPECT_EQ(returns::pick_return(fx.f, 'C', dir, ".NY4", marks), 1);
    EXPECT_EQ(marks.find(kCheck), row);
    EXPECT_EQ(dir, "C:\\DATA");
  }
}

TEST(ReturnPicker, F3ListsAnotherDrivePath) {
  PickerFixture fx;
  fx.write_return("OTHER", "ZED.NY4", "Zed");
  EXPECT_EQ(fx.pick('C', "{F3}{CTRL-END}c:\\other{ENTER}{ENTER}"), 1);
  EXPECT_EQ(fx.dir, "C:\\other");
  EXPECT_EQ(fx.names(), (std::vector<std::string>{"ZED"}));
  EXPECT_EQ(fx.marks, std::string(1, kCheck));
  EXPECT_EQ(fx.row_at_key(1, 12, 13, 27), "New drive/path:");
  EXPECT_EQ(fx.row_at_key(11, 3, 15, 22), "C:\\other");
}

TEST(ReturnPicker, F3ToADirectoryWithoutReturnsPutsTheOldOneBack) {
  PickerFixture fx;
  std::filesystem::create_directories(fx.c.path() / "EMPTY");
  EXPECT_EQ(fx.pick('D', "{F3}{CTRL-END}C:\\EMPTY{ENTER}"), 1);
  EXPECT_EQ(fx.dir, "C:\\DATA");
  EXPECT_EQ(fx.marks.find(kCheck), std::string::npos);
  EXPECT_EQ(fx.message_line(), fx.message(13));
}

TEST(ReturnPicker, F3RefusesAPathThatDoesNotExistAndEscKeepsTheListedOne) {
  PickerFixture fx;
  EXPECT_EQ(fx.pick('C', "{F3}{CTRL-END}C:\\NOWHERE{ENTER}{ESC}{DOWN}{ENTER}"), 1);
  EXPECT_EQ(fx.row_at_key(13, 24, 3, 28), "Drive and/or path invalid.");
  EXPECT_EQ(fx.dir, "C:\\DATA");
  EXPECT_EQ(fx.marks, std::string({' ', kCheck, ' '}));
}

TEST(ReturnPicker, NothingListedReturnsZero) {
  ReturnsFixture fx;
  std::string dir = "C:\\DATA";
  std::string marks;
  EXPECT_EQ(returns::pick_return(fx.f, 'C', dir, ".NY4", marks), 0);
  EXPECT_EQ(fx.message_line(), fx.message(13));
}

}  // namespace
}  // namespace ny94::test
