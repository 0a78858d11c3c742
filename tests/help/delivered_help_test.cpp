// The delivered help files: a topic for every form with a page for each of
// its screen pages, the program's topics, and F1 in form entry opening the
// form's topic at the page on screen.
#include <gtest/gtest.h>

#include <string>

#include "help/help_fixture.h"
#include "help/help_menu.h"
#include "help/viewer.h"
#include "screen/packed.h"
#include "screen/screenfile.h"
#include "support/program_fixture.h"

namespace ny94::test {
namespace {

// A topic page starts with its heading, highlighted from the line's start.
bool is_heading(std::string_view line) { return !line.empty() && line[0] == '\x02'; }

TEST(DeliveredHelp, EveryFormHasATopicWithEveryScreenPage) {
  HelpFixture f;
  int pages_in_all = 0;
  for (int form = 1; form <= 26; ++form) {
    SCOPED_TRACE("form " + std::to_string(form));
    ASSERT_TRUE(screen::load_screen(f.program->screen, form));
    const int pages = f.program->screen.forms[static_cast<size_t>(form)].pages;
    help::HelpText text;
    ASSERT_EQ(help::load_text(f.forms(), form, help::kFormHelpFile, text), 1);
    int previous = -1;
    for (int page = 1; page <= pages; ++page) {
      const int line = text.page_line(page);
      ASSERT_LT(line, text.line_count()) << "page " << page;
      EXPECT_GT(line, previous) << "page " << page << " has lines of its own";
      EXPECT_TRUE(is_heading(text.line(line))) << "page " << page;
      previous = line;
    }
    pages_in_all += pages;
  }
  EXPECT_EQ(pages_in_all, 109) << "the screen pages of the 26 forms";
}

TEST(DeliveredHelp, TheProgramsTopicsOnTheirPages) {
  HelpFixture f;
  struct Topic {
    const char* file;
    int page;
    const char* heading;
  };
  const Topic topics[] = {{help::kMenuHelpFile, 1, "USING THE MENUS"},
                          {help::kMenuHelpFile, 2, "KEYS IN FORM ENTRY"},
                          {help::kMenuHelpFile, 3, "ENTERING AMOUNTS AND DATES"},
                          {help::kMenuHelpFile, 5, "SAVING AND LOADING RETURNS"},
                          {help::kMenuHelpFile, 6, "WHAT IS NEW FOR 1994"},
                          {help::kMenuHelpFile, 7, "SYSTEM CONFIGURATION"},
                          {help::kMenuHelpFile, 8, "FILE UTILITIES"},
                          {help::kMenuHelpFile, 9, "LETTERS"},
                          {help::kPrintingHelpFile, 4, "PRINTING RETURNS"},
                          {help::kPrintingHelpFile, 8, "PRINTER SET-UP AND PRINT OPTIONS"}};
  for (const Topic& t : topics) {
    SCOPED_TRACE(t.heading);
    help::HelpText text;
    ASSERT_EQ(help::load_text(f.forms(), 0, t.file, text), 1);
    EXPECT_EQ(screen::expand_text(text.line(text.page_line(t.page))), std::string("\x02") + t.heading + "\x02");
  }
}

class FormEntryHelp : public ::testing::Test, public ProgramFixture {};

TEST_F(FormEntryHelp, F1OpensTheFormsTopicAtThePageOnScreen) {
  // IT-201 page 3: F1, "1" for the form's help; Esc leaves the viewer and
  // Esc the help menu.
  ASSERT_EQ(run("11{ALT-3}{F1}1{ESC}{ESC}{F10}Q"), 0);
  EXPECT_NE(row_at_key(4, 7, 20, 60).find("HELP MENU"), std::string::npos) << "the help menu is up";
  EXPECT_EQ(row_at_key(5, 3, 24, 53), "FEDERAL INCOME AND ADJUSTMENTS");
  EXPECT_EQ(row_at_key(7, 2, 18, 63), "IT-201   1994   FEDERAL INCOME AND ADJUSTMENTS") << "the form is back";
}

TEST_F(FormEntryHelp, F1OpensTheTopicAtTheParagraphOfTheCursorsLine) {
  // IT-201 page 3, the cursor on line 17's amount (the last stop): the topic
  // opens at the paragraph of line 17; on line 1 at the page's start.
  ASSERT_EQ(run("11{ALT-3}{END}{F1}1{ESC}{ESC}{HOME}{F1}1{ESC}{ESC}{F10}Q"), 0);
  const size_t on_17 = 6;  // 1, 1, Alt+3, End, F1, 1
  EXPECT_EQ(row_at_key(on_17, 3, 24, 65), "17 The federal adjustments (1040 line 30).");
  EXPECT_EQ(row_at_key(on_17 + 5, 3, 24, 53), "FEDERAL INCOME AND ADJUSTMENTS");
}

TEST_F(FormEntryHelp, F1OnASupportingFormAndTheProgramsTopics) {
  // F6 on the first line of IT-201 page 8 (the earned income credit) opens
  // the IT-215; PgDn to its page 2.
  ASSERT_EQ(run("11{ALT-8}{F6}{PGDN}{F1}1{ESC}6{ESC}{ESC}{F10}{F10}YQ"), 0);
  const size_t viewer = 7;  // 1, 1, Alt+8, F6, PgDn, F1, 1
  EXPECT_EQ(row_at_key(viewer, 3, 24, 56), "IT-215  COMPUTATION OF THE CREDIT");
  EXPECT_EQ(row_at_key(viewer + 2, 3, 24, 39), "PRINTING RETURNS");
}

TEST_F(FormEntryHelp, TheAuditFromTheHelpMenuLeavesTheSupportingFormOnScreen) {
  // Keys read: 1, 1, Alt+8, F6, F1, 2 (help menu), Esc (report), Esc (help
  // menu), F4 (the IT-215 again).
  ASSERT_EQ(run("11{ALT-8}{F6}{F1}2{ESC}{ESC}{F4}{F10}{F10}YQ"), 0);
  EXPECT_EQ(row_at_key(6, 3, 24, 60).find("005 The mailing address"), 0u) << "the report of a blank return";
  const std::string title = row_at_key(4, 2, 1, 80);
  EXPECT_NE(title.find("IT-215"), std::string::npos) << title;
  EXPECT_EQ(row_at_key(8, 2, 1, 80), title) << "after the help menu the IT-215 is back";
}

}  // namespace
}  // namespace ny94::test
