// F1 on the menus and set-up screens shows the help topic of the screen in
// the help viewer, with " Help " on F1 of the key bar; Esc puts the screen
// back and the screen goes on.
#include <gtest/gtest.h>

#include <string>

#include "shell/subsystems.h"
#include "support/program_fixture.h"

namespace ny94::test {
namespace {

// The first key read while the viewer (its window from column 22) showed
// `text`; -1 when it never did.
long key_showing_help(ProgramFixture& run, const std::string& text) {
  for (size_t i = 0; i < run.console().history.size(); ++i)
    for (int r = 3; r <= 22; ++r)
      if (run.row_at_key(i, r, 23, 79).find(text) != std::string::npos) return static_cast<long>(i);
  return -1;
}

TEST(ScreenHelp, F1OnEveryMenuAndSetUpScreenShowsItsTopic) {
  const struct {
    const char* screen;
    const char* keys;  // to the screen, F1, Esc, and back out
    const char* topic_line;
  } cases[] = {
      {"main menu", "{F1}{ESC}Q", "USING THE MENUS"},
      {"tax return menu", "1{F1}{ESC}{ESC}Q", "USING THE MENUS"},
      {"configuration menu", "4{F1}{ESC}{ESC}Q", "Main menu 4, or Alt+S in form entry."},
      {"directories and switches", "41{F1}{ESC}{F10}{ESC}Q", "Main menu 4, or Alt+S in form entry."},
      {"screen colors", "42{F1}{ESC}{F10}{ESC}Q", "Main menu 4, or Alt+S in form entry."},
      {"paid preparer", "43{F1}{ESC}{F10}{ESC}Q", "Main menu 4, or Alt+S in form entry."},
      {"file utilities", "5{F1}{ESC}{ESC}Q", "Main menu 5, or Alt+F in form entry."},
      {"print menu", "11{F7}{F1}{ESC}{ESC}{F10}Y{ESC}Q", "PRINTING RETURNS"},
      {"print options", "11{F7}2{F1}{ESC}{F10}{ESC}{F10}Y{ESC}Q", "PRINTER SET-UP AND PRINT OPTIONS"},
      {"letters menu", "11{ALT-L}{F1}{ESC}Q{F10}Y{ESC}Q", "Alt+L in form entry."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.screen);
    ProgramFixture run_one;
    ASSERT_EQ(run_one.run(c.keys, {"-i"}), 0);
    const long shown = key_showing_help(run_one, c.topic_line);
    ASSERT_GE(shown, 0) << "the topic never showed";
    EXPECT_EQ(run_one.row_at_key(static_cast<size_t>(shown) - 1, 25, 1, 8), "F1 Help ");
    // Esc puts back what the viewer covered.
    EXPECT_EQ(run_one.row_at_key(static_cast<size_t>(shown) + 1, 12),
              run_one.row_at_key(static_cast<size_t>(shown) - 1, 12));
  }
}

// Every menu page with items or fields has a topic of its own: none falls
// back to the general one by oversight.
TEST(ScreenHelpTopics, EveryMenuScreenHasATopic) {
  const struct {
    const char* file;
    int page;
    const char* help;
    int help_page;
  } cases[] = {
      {"NYSCRN1.S94", 2, "NYSCRN1.H94", 1}, {"NYSCRN1.S94", 14, "NYSCRN1.H94", 8},
      {"NYSCRN1.S94", 29, "NYSCRN1.H94", 5}, {"NYSCRN2.S94", 2, "NYSCRN2.H94", 4},
      {"NYSCRN2.S94", 8, "NYSCRN2.H94", 8}, {"NYSCRN2.S94", 10, "NYSCRN2.H94", 8},
      {"NYSCRN3.S94", 3, "NYSCRN1.H94", 7}, {"NYSCRN3.S94", 11, "NYSCRN1.H94", 7},
      {"NYSCRN4.S94", 12, "NYSCRN1.H94", 9},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " page " + std::to_string(c.page));
    const char* file = nullptr;
    int page = 0;
    ASSERT_TRUE(shell::screen_help_topic(c.file, c.page, file, page));
    EXPECT_STREQ(file, c.help);
    EXPECT_EQ(page, c.help_page);
  }
  const char* file = nullptr;
  int page = 0;
  EXPECT_FALSE(shell::screen_help_topic("NYSCRN1.S94", 1, file, page));  // the title page
}

}  // namespace
}  // namespace ny94::test
