// Form entry end to end on the headless console: a return typed in from the
// return menu, as a preparer would.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "ny94/fields.h"
#include "screen/screenfile.h"
#include "support/program_fixture.h"

namespace ny94::test {
namespace {

class FormEntryKeys : public ProgramFixture {
 protected:
  std::string main_text(int offset, int width) const {
    return std::string(reinterpret_cast<const char*>(program->screen.records.main.data()) + offset, width);
  }
  // The keys that take the cursor from the top of the form to `field`:
  // Alt+page, then Tab over the stops before it, as the delivered screen
  // lays them out.
  std::string keys_to(int form, int field) {
    platform::Machine m;
    m.console = std::make_unique<platform::HeadlessConsole>();
    m.drives = platform::Drives("C=/");
    m.drives.change_directory(m.drives.dos_path_of(dir.str()));
    screen::Ui ui(m);
    auto s = std::make_unique<screen::Screen>(ui);
    screen::lay_out_records(*s, true);
    EXPECT_EQ(screen::load_catalogue(*s), 1);
    EXPECT_EQ(screen::load_screen(*s, form), 1);
    for (int page = 1; page <= s->forms[form].pages; ++page) {
      const screen::PageRange r = screen::page_range(*s, form, page);
      if (field < r.first_field || field >= r.end_field) continue;
      std::string keys = "{ALT-" + std::to_string(page) + "}";
      bool first = true;
      for (int i = r.first_field; i < field; ++i) {
        if (s->store.forms.fields[i].is_protected()) continue;
        if (first) {
          first = false;  // the cursor starts on the page's first stop
          continue;
        }
        keys += "{TAB}";
      }
      if (!first) keys += "{TAB}";
      return keys;
    }
    ADD_FAILURE() << "field " << field << " is on no page";
    return "";
  }
  // The last key read while `marker` stood on row r, or -1.
  long key_showing(int r, const std::string& marker) {
    for (size_t i = console().history.size(); i-- > 0;)
      if (row_at_key(i, r).find(marker) != std::string::npos) return static_cast<long>(i);
    return -1;
  }
};

class FormEntry : public FormEntryKeys, public ::testing::Test {};

TEST_F(FormEntry, TypedNamesAndNumbersAreFormattedAndStored) {
  using namespace fields::IT201;
  ASSERT_EQ(run("11JOHN{TAB}SMITH{TAB}123456789{TAB}" + keys_to(1, ybirth.index) + "041594{TAB}{F10}YQ"), 0);
  EXPECT_EQ(main_text(yname.offset, 4), "JOHN");
  EXPECT_EQ(main_text(lname.offset, 5), "SMITH");
  EXPECT_EQ(main_text(yssn.offset, 11), "123-45-6789");
  EXPECT_EQ(main_text(ybirth.offset, 8), "04/15/94");
  EXPECT_GE(key_showing(10, "OK to quit without saving tax return?"), 0) << "the quit question was not asked";
}

TEST_F(FormEntry, FilingStatusOutOfRangeKeepsTheCursorWithMessageTwo) {
  using namespace fields::IT201;
  ASSERT_EQ(run("11" + keys_to(1, status.index) + "7{TAB}1{TAB}{F10}YQ"), 0);
  EXPECT_GE(key_showing(24, "Invalid value"), 0);
  EXPECT_EQ(main_text(status.offset, 1), "1") << "the second answer is kept";
}

TEST_F(FormEntry, TitlePageIndicatorAndPageKeys) {
  ASSERT_EQ(run("11{PGDN}{ALT-3}{ALT-EQUALS}{F10}Q"), 0);
  const size_t first = 2;  // the first key read in form entry
  const std::string pages = row_at_key(first, 24, 78, 79);
  EXPECT_EQ(row_at_key(first, 24, 69, 77), "PG  1 of ");
  EXPECT_NE(row_at_key(first, 1, 20, 54).find(program->screen.forms[1].title), std::string::npos);
  EXPECT_EQ(row_at_key(first, 1, 55, 64), "[        ]");
  EXPECT_EQ(row_at_key(first + 1, 24, 69, 73), "PG  2");
  EXPECT_EQ(row_at_key(first + 2, 24, 69, 73), "PG  3");
  EXPECT_EQ(row_at_key(first + 3, 24, 72, 73), pages) << "Alt+= (page 12) is capped at the last page";
}

TEST_F(FormEntry, SavedReturnLeavesWithoutAsking) {
  ASSERT_EQ(run("11{F10}Q"), 0);
  EXPECT_EQ(console().history.size(), 4u);
}

TEST_F(FormEntry, SupportingFormsOpenFromTheirLines) {
  using namespace fields::IT201;
  // F6 on the estimated payments line opens form 22; F10 comes back.
  ASSERT_EQ(run("11" + keys_to(1, estimated_payments.index) + "{F6}{F10}{F10}YQ"), 0);
  EXPECT_GE(key_showing(1, program->screen.forms[22].title), 0);
  EXPECT_EQ(program->screen.forms[22].copies, 1);
  EXPECT_EQ(program->screen.records.line_flags[1][estimated_payments.index], 1) << "copy 1 hangs on the line";
}

TEST_F(FormEntry, MultiCopyFormReopensTheChooserForAnotherCopy) {
  using namespace fields::IT201;
  // F6 on the City earnings tax line: the chooser offers new copies; the
  // first is entered, and on leaving it the chooser offers another (its
  // first row now the copy just made); Esc closes it.
  ASSERT_EQ(run("11" + keys_to(1, city_earnings_tax.index) + "{F6}{ENTER}{F10}{ESC}{F10}YQ"), 0);
  EXPECT_EQ(program->screen.forms[19].copies, 1);
  EXPECT_GE(key_showing(1, program->screen.forms[19].title.substr(0, 20)), 0) << "the copy was entered";
  const long again = key_showing(8, " 1. Your NYC-203");
  ASSERT_GE(again, 0) << "the chooser came back with the new copy";
  EXPECT_NE(row_at_key(again, 9).find(" 2. New Copy"), std::string::npos);
}

TEST_F(FormEntry, StatementOpensOnAnAmountLineAndAnEmptyOneIsNotKept) {
  using namespace fields::IT201;
  ASSERT_EQ(run("11" + keys_to(1, othinc.index) + "{F6}{F10}{F10}YQ"), 0);
  EXPECT_GE(key_showing(1, program->screen.forms[25].title), 0);
  EXPECT_EQ(program->screen.forms[25].copies, 0) << "left empty, the statement was deleted";
  EXPECT_EQ(program->screen.records.line_flags[1][othinc.index], 0);
}

TEST_F(FormEntry, StatementWithALineStaysAndPostsToItsLine) {
  using namespace fields::IT201;
  ASSERT_EQ(run("11" + keys_to(1, othinc.index) + "{F6}{ENTER}PRIZE{ENTER}125.50{ENTER}{F10}{F10}YQ"), 0);
  EXPECT_EQ(program->screen.forms[25].copies, 1);
  EXPECT_EQ(program->screen.records.line_flags[1][othinc.index], 1);
  int32_t amount;
  std::memcpy(&amount, program->screen.records.main.data() + othinc.offset, 4);
  EXPECT_EQ(amount, 12550) << "the statement's total on its line";
}

TEST_F(FormEntry, TypedAmountGoesIntoTheFirstLineOfANewStatement) {
  using namespace fields::IT201;
  // 1500 typed on "other income", then F6: the new statement's line 1 holds
  // the line's caption and 1500.00, and back on the main form the line
  // still shows 1500.00 (now the statement's total, with its "*").
  ASSERT_EQ(run("11" + keys_to(1, othinc.index) + "1500{F6}{F10}{F10}YQ"), 0);
  const long in_statement = key_showing(1, program->screen.forms[25].title);
  ASSERT_GE(in_statement, 0);
  const std::string line1 = row_at_key(static_cast<size_t>(in_statement), 6);
  EXPECT_NE(line1.find("Other income (identify)"), std::string::npos) << line1;
  EXPECT_NE(line1.find("1500.00"), std::string::npos) << line1;
  EXPECT_EQ(program->screen.forms[25].copies, 1) << "a statement with a line is kept";
  EXPECT_EQ(program->screen.records.line_flags[1][othinc.index], 1);
  int32_t amount;
  std::memcpy(&amount, program->screen.records.main.data() + othinc.offset, 4);
  EXPECT_EQ(amount, 150000);
}

TEST_F(FormEntry, SummaryScreenShowsAndReturns) {
  ASSERT_EQ(run("11{ALT-T}{ENTER}{F10}Q"), 0);
  EXPECT_GE(key_showing(4, "TAX RETURN SUMMARY"), 0);
}

TEST_F(FormEntry, FormsListOpensAWorksheet) {
  // F8, search the itemized limitation worksheet by name, Enter.
  ASSERT_EQ(run("11{F8}ITEMLIM{ENTER}{F10}{ESC}{F10}YQ"), 0);
  EXPECT_GE(key_showing(5, "Forms and Schedules"), 0);
  EXPECT_EQ(program->screen.forms[24].copies, 1);
  EXPECT_GE(key_showing(1, program->screen.forms[24].title), 0);
}

TEST_F(FormEntry, JumpListEntersACopyOfTheReturn) {
  using namespace fields::IT201;
  ASSERT_EQ(run("11" + keys_to(1, estimated_payments.index) + "{F6}{F10}{ALT-R}{DOWN}{ENTER}{F10}{F10}YQ"), 0);
  const long jumped = key_showing(1, program->screen.forms[22].title);
  EXPECT_GE(jumped, 4) << "form 22 shown again after the jump";
}

}  // namespace
}  // namespace ny94::test

namespace ny94::test {
namespace {

class SaveAndLoad : public FormEntryKeys, public ::testing::Test {};

TEST_F(SaveAndLoad, ASavedReturnComesBackWithItsFields) {
  using namespace fields::IT201;
  // Type a name, F2: the save dialog (directory, name, description; Enter
  // moves on, Tab moves inside the wide directory field), F2
  // saves; F10 leaves without the question; then load it from the menu.
  ASSERT_EQ(run("11JOHN{TAB}{F2}{ENTER}SMITH{ENTER}JOHN SMITH{F2}{F10}" "12{ENTER}{F10}Q"), 0);
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "SMITH.NY4"));
  EXPECT_EQ(main_text(yname.offset, 4), "JOHN") << "the loaded return";
  EXPECT_EQ(program->forms.ret.name, "SMITH   ");
}

}  // namespace
}  // namespace ny94::test
