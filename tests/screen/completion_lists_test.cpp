#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screenfile_fixture.h"

namespace ny94::test {
namespace {

const std::vector<screen::CompletionList>& load(ScreenFixture& f, const std::string& text) {
  write_text(f.c.str(), "VO94.KEY", text);
  screen::load_completion_lists(f.s);
  return f.s.lists;
}

TEST(CompletionLists, HeaderGivesNameAndWidthEntriesAreCutOrPadded) {
  ScreenFixture f;
  const std::string long_entry = "NEW YORK CITY OF NEW YORK AND MORE";
  const auto& lists = load(f, "before any list\n#CO U 25\nALBANY\r\n" + long_entry + "\n#ST   02\nNY\n\n");
  ASSERT_EQ(lists.size(), 2u);
  EXPECT_EQ(lists[0].name, "COU");
  EXPECT_EQ(lists[0].width, 25);
  EXPECT_EQ(lists[0].entries, (std::vector<std::string>{"ALBANY" + std::string(19, ' '), long_entry.substr(0, 25)}));
  EXPECT_EQ(lists[1].name, "ST");
  EXPECT_EQ(lists[1].width, 2);
  EXPECT_EQ(lists[1].entries, (std::vector<std::string>{"NY", "  "}));
}

TEST(CompletionLists, ATenthListEndsReading) {
  ScreenFixture f;
  std::string text;
  for (int i = 1; i <= 10; ++i) text += "#L" + std::to_string(i) + "   03\nabc\n";
  const auto& lists = load(f, text);
  ASSERT_EQ(lists.size(), 9u);
  EXPECT_EQ(lists[8].name, "L9");
  EXPECT_EQ(lists[8].entries, std::vector<std::string>{"abc"});
}

TEST(CompletionLists, ReadingStopsAtTheFirstEntryTheStoreCannotHold) {
  ScreenFixture f;
  std::string text = "#BIG  99\n";
  for (int i = 0; i < 20; ++i) text += std::string(99, 'a' + i) + "\n";  // 20 x 100 bytes: all of it
  text += "#SML  01\nz\n#NXT  01\ny\n";
  const auto& lists = load(f, text);
  ASSERT_EQ(lists.size(), 2u);
  EXPECT_EQ(lists[0].entries.size(), 20u);
  EXPECT_EQ(lists[0].entries.back(), std::string(99, 't'));
  EXPECT_EQ(lists[1].name, "SML");
  EXPECT_TRUE(lists[1].entries.empty());
}

TEST(CompletionLists, ReadFromDriveBOrNotAtAll) {
  ScreenFixture f;
  write_text(f.b.str(), "VO94.KEY", "#EID  09\n123456789\n");
  screen::load_completion_lists(f.s);
  ASSERT_EQ(f.s.lists.size(), 1u);
  EXPECT_EQ(f.s.lists[0].name, "EID");

  std::filesystem::remove(f.b.path() / "VO94.KEY");
  screen::load_completion_lists(f.s);
  EXPECT_TRUE(f.s.lists.empty());
}

}  // namespace
}  // namespace ny94::test
