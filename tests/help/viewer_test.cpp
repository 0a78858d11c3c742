// The help file reader, the viewer window and its keys, and printing what
// the viewer holds.
#include <gtest/gtest.h>

#include <cstdio>
#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

#include "help/help_menu.h"
#include "help/help_print.h"
#include "help/help_text.h"
#include "help/viewer.h"
#include "help/help_fixture.h"
#include "platform/keys.h"

namespace ny94::test {
namespace {

// Lines "line 1" ... "line n", page marks before the given lines.
std::string numbered_topic(int lines, const std::vector<std::pair<int, int>>& marks = {}) {
  std::string out;
  for (int n = 1; n <= lines; ++n) {
    for (const auto& [page, before] : marks) {
      if (before == n) out += page_mark(page);
    }
    out += help_line("line " + std::to_string(n));
  }
  return out;
}

help::HelpText read_bytes(const std::string& bytes, int topic) {
  help::HelpText text;
  std::FILE* f = fmemopen(const_cast<char*>(bytes.data()), bytes.size(), "rb");
  EXPECT_NE(f, nullptr);
  EXPECT_EQ(help::read_topic(f, topic, text), help::TopicRead::kLoaded);
  std::fclose(f);
  return text;
}

TEST(HelpFile, TopicsByIndexWithPageMarksAndTheEndMark) {
  const std::string file = form_help_file(
      {{1, numbered_topic(3, {{1, 1}, {2, 3}})}, {3, help_line("third") + "~" + help_line("after the end")}});
  const help::HelpText one = read_bytes(file, 1);
  ASSERT_EQ(one.line_count(), 3);
  EXPECT_EQ(one.line(0), "line 1");
  EXPECT_EQ(one.page_line(1), 0);
  EXPECT_EQ(one.page_line(2), 2);
  EXPECT_EQ(one.page_line(7), 0) << "an unmarked page starts at the first line";
  const help::HelpText three = read_bytes(file, 3);
  ASSERT_EQ(three.line_count(), 1) << "~ at a line start ends the topic";
  EXPECT_EQ(three.line(0), "third");
  EXPECT_EQ(three.kind, 'H');

  // Without an index the text starts at the first byte; no marks at all
  // open every page at the first line.
  const help::HelpText plain = read_bytes(numbered_topic(4), 0);
  EXPECT_EQ(plain.line_count(), 4);
  for (int page : {0, 1, 5, 24}) EXPECT_EQ(plain.page_line(page), 0);
}

TEST(HelpFile, MissingTopicsAndBadOffsets) {
  std::string file = form_help_file({{1, numbered_topic(2)}});
  file[3 * 4] = static_cast<char>(0xF0);  // topic 4 points past the end
  file[3 * 4 + 1] = static_cast<char>(0xFF);
  help::HelpText text;
  for (int topic : {2, 4, 28}) {
    std::FILE* f = fmemopen(file.data(), file.size(), "rb");
    EXPECT_EQ(help::read_topic(f, topic, text), help::TopicRead::kMissing) << topic;
    std::fclose(f);
  }
  const std::string short_file = "abc";
  std::FILE* f = fmemopen(const_cast<char*>(short_file.data()), short_file.size(), "rb");
  EXPECT_EQ(help::read_topic(f, 1, text), help::TopicRead::kMissing) << "no room for the index";
  std::fclose(f);
}

TEST(HelpFile, ALongTopicKeepsTheWholeLinesThatFit) {
  std::string topic;
  for (int n = 0; n < 200; ++n) topic += help_line(std::string(50, static_cast<char>('A' + n % 26)));
  topic += page_mark(3) + help_line("late");
  const help::HelpText text = read_bytes(topic, 0);
  EXPECT_EQ(text.line_count(), static_cast<int>(help::kTextBufferSize / 51));
  EXPECT_LE(text.end, help::kTextBufferSize);
  EXPECT_EQ(text.line(text.line_count() - 1), std::string(50, static_cast<char>('A' + (text.line_count() - 1) % 26)));
  EXPECT_EQ(text.page_line(3), 0) << "a mark beyond what was kept does not count";
}

// The viewer on a topic of 45 lines, page 2 from line 21.
class ViewerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    f.write("VO94.H94", form_help_file({{5, numbered_topic(45, {{1, 1}, {2, 21}})}}));
    ASSERT_EQ(help::load_text(f.forms(), 5, "VO94.H94", text), 1);
  }
  // The first line shown when key n was read.
  std::string first_at(size_t n) const { return f.row_at_key(n, 3, 24, 30); }

  HelpFixture f;
  help::HelpText text;
};

TEST_F(ViewerTest, WindowScrollBarAndEndMark) {
  f.keys("{END}{ESC}");
  EXPECT_EQ(help::view_text(f.forms(), text, 2), keys::kEsc);
  const auto& first = f.at_key(0);
  EXPECT_EQ(first.at(2, 22).ch, 201);
  EXPECT_EQ(first.at(23, 80).ch, 188);
  EXPECT_EQ(first.at(2, 22).attr, kDistinctColours.menu) << "the box in the normal help colour";
  EXPECT_EQ(f.row_at_key(0, 3, 24, 30), "line 21");
  EXPECT_EQ(f.row_at_key(0, 22, 24, 30), "line 40");
  EXPECT_EQ(first.at(3, 22).ch, 30);
  EXPECT_EQ(first.at(22, 22).ch, 31);
  // Lines 21 to 40 end at 40 of 45 lines of equal length: 3 + 21 * 40/45.
  const size_t before_41 = text.lines[40];
  const int mark = 3 + static_cast<int>(21.0 * static_cast<double>(before_41) / static_cast<double>(text.end));
  EXPECT_EQ(first.at(mark, 22).ch, 178);
  EXPECT_NE(f.row_at_key(0, 23, 42, 60), " END OF HELP TOPIC ");

  EXPECT_EQ(f.row_at_key(1, 3, 24, 30), "line 26") << "End shows the last 20 lines";
  EXPECT_EQ(f.row_at_key(1, 22, 24, 30), "line 45");
  EXPECT_EQ(f.row_at_key(1, 23, 42, 60), " END OF HELP TOPIC ");
  EXPECT_EQ(f.at_key(1).at(21, 22).ch, 178) << "the mark stops at row 21";
  EXPECT_EQ(f.row(3, 22, 30), std::string(9, ' ')) << "the screen under the window is back";
}

TEST_F(ViewerTest, KeysOfTheTable) {
  struct Step {
    const char* key;
    const char* first_after;
    int bells;
  };
  const Step steps[] = {
      {"{UP}", "line 20", 0},  {"{HOME}", "line 1 ", 0}, {"{UP}", "line 1 ", 1},  {"{PGUP}", "line 1 ", 1},
      {"{DOWN}", "line 2 ", 0}, {"{PGDN}", "line 22", 0}, {"{PGDN}", "line 42", 0}, {"{PGDN}", "line 42", 1},
      {"{DOWN}", "line 43", 0}, {"{END}", "line 26", 0}, {"{PGUP}", "line 6 ", 0}, {"x", "line 6 ", 1},
  };
  std::string script;
  for (const Step& s : steps) script += s.key;
  f.keys(script + "{F10}");
  EXPECT_EQ(help::view_text(f.forms(), text, 2), keys::kF10);
  int bells = 0;
  for (size_t n = 0; n < std::size(steps); ++n) {
    SCOPED_TRACE(std::string("after ") + steps[n].key);
    EXPECT_EQ(first_at(n + 1), steps[n].first_after);
  }
  for (const Step& s : steps) bells += s.bells;
  EXPECT_EQ(f.console().bells(), bells);
}

TEST(Viewer, ColourSwitchesAndPackedWords) {
  HelpFixture f;
  // "\x02" at the start takes no column; inside a line it shows a blank.
  f.write("NYSCRN1.H94", help_line("\x02Hot\x02plain \x93 \xAF\x05 \xF2\x03-"));
  help::HelpText text;
  ASSERT_EQ(help::load_text(f.forms(), 0, "NYSCRN1.H94", text), 1);
  f.keys("{ESC}");
  help::view_text(f.forms(), text, 1);
  EXPECT_EQ(f.row_at_key(0, 3, 24, 50), "Hot plain the worksheet ---");
  EXPECT_EQ(f.at_key(0).at(3, 24).attr, kDistinctColours.hot);
  EXPECT_EQ(f.at_key(0).at(3, 28).attr, kDistinctColours.menu);
  EXPECT_EQ(f.row_at_key(0, 23, 42, 60), " END OF HELP TOPIC ");
  EXPECT_EQ(f.at_key(0).at(4, 22).ch, 178) << "from the first line the mark is at row 4";
}

TEST(Viewer, MissingFileAndMissingTopic) {
  HelpFixture f;
  help::HelpText text;
  f.remove("VO94.H94");
  EXPECT_EQ(help::load_text(f.forms(), 1, "VO94.H94", text), 0);
  EXPECT_EQ(f.row(24, 3, 43), "Help file must be installed on hard drive");
  f.write("VO94.H94", form_help_file({{2, help_line("two")}}));
  f.forms().ui.message_shown = false;
  EXPECT_EQ(help::load_text(f.forms(), 1, "VO94.H94", text), 0);
  EXPECT_EQ(f.row(24, 3, 35), "Help not available for this topic");
  EXPECT_EQ(f.row(2, 22), std::string(59, ' ')) << "no viewer";
}

TEST(HelpPrint, LinesAsPrinted) {
  EXPECT_EQ(help::printed_line("\x02Hot\x02 \xC4\xC4 \x93  "), "Hot     the");
  EXPECT_EQ(help::printed_line("\xF2\x05-x\xAF\x1E"), "-----xTotal");
  EXPECT_EQ(help::printed_line(""), "");
  EXPECT_EQ(help::printed_line(std::string(90, 'a')), std::string(80, 'a'));
}

TEST(HelpPrint, HeadingsPagesAndFormFeeds) {
  help::HelpText text;
  std::string topic;
  for (int n = 1; n <= 60; ++n) topic += help_line("line " + std::to_string(n));
  text = read_bytes(topic, 0);
  const std::string out = help::printout(text, "(1994) KELVOR HELP");
  const std::string page_head = "(1994) KELVOR HELP\r\n\r\n\r\n";
  ASSERT_TRUE(out.starts_with(page_head + "line 1\r\n"));
  const size_t feed = out.find('\f');
  ASSERT_NE(feed, std::string::npos);
  EXPECT_TRUE(out.substr(0, feed).ends_with("line 55\r\n")) << "55 lines a page";
  EXPECT_EQ(out.substr(feed + 1, page_head.size() + 9), page_head + "line 56\r\n");
  EXPECT_TRUE(out.ends_with("line 60\r\n\f\r\n"));
  EXPECT_EQ(std::count(out.begin(), out.end(), '\f'), 2);
}

TEST(HelpPrint, F2PrintsTheTopicToThePrintFile) {
  HelpFixture f;
  f.forms().options.print.output_to_printer = 'N';
  f.forms().options.print.print_path = f.machine.drives.dos_path_of(f.dir.str());
  f.write("VO94.H94", form_help_file({{1, numbered_topic(3)}}));
  f.keys("{F2}{ESC}");
  help::show_topic(f.forms(), 1, "VO94.H94", 1);
  std::ifstream in(f.dir.path() / "TAX.LDT", std::ios::binary);
  const std::string printed((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(printed, "(1994) KELVOR HELP\r\n\r\n\r\nline 1\r\nline 2\r\nline 3\r\n\f\r\n");
}

}  // namespace
}  // namespace ny94::test
