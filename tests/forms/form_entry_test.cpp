// Form entry end to end on the headless console: a return typed in from the
// return menu, as a preparer would.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "ny94/fields.h"
#include "screen/screenfile.h"
#include "support/form_spot.h"
#include "support/program_fixture.h"

namespace ny94::test {
namespace {

class FormEntryKeys : public ProgramFixture {
 protected:
  std::string main_text(int offset, int width) const {
    return std::string(reinterpret_cast<const char*>(program->screen.records.main.data()) + offset, width);
  }
  // The keys that take the cursor from the top of the form to `field`.
  std::string keys_to(int form, int field) { return form_spot(dir.path(), form, field).keys; }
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

TEST_F(FormEntry, AFormScreenWithoutAFieldIsNotEnteredAndSaysSo) {
  // The IT-201's screen in the delivered file cut down to one empty page:
  // there is no field for the cursor, so the form cannot be typed on.
  const std::filesystem::path file = dir.path() / "VO94.S94";
  std::fstream screens(file, std::ios::in | std::ios::out | std::ios::binary);
  uint8_t offset[4];
  screens.seekg(0);  // the offset of form 1
  screens.read(reinterpret_cast<char*>(offset), 4);
  screens.seekp(offset[0] | offset[1] << 8 | offset[2] << 16 | offset[3] << 24);
  screens.write("-\x01~", 3);
  screens.close();

  ASSERT_EQ(run("11Q"), 0) << "every key was read";
  ASSERT_EQ(console().history.size(), 3u);
  EXPECT_EQ(row_at_key(2, 24, 3, 41), "Program disk not in B: or not installed");
  EXPECT_NE(row_at_key(2, 8).find("MAIN MENU"), std::string::npos) << "back at the main menu";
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
  ASSERT_EQ(console().history.size(), 4u) << "F10 took no answer, Q was read at the main menu";
  EXPECT_NE(row_at_key(2, 1).find("IT-201"), std::string::npos) << "F10 was read in form entry";
  EXPECT_EQ(key_showing(10, "OK to quit without saving tax return?"), -1) << "no question was asked";
  EXPECT_NE(row_at_key(3, 8).find("MAIN MENU"), std::string::npos) << "F10 left form entry";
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

// The thirteen amounts of the summary (page 9 of NYSCRN3.S94) as the screen
// showed them while it waited for its key, blanks trimmed.
class SummaryKeys : public FormEntryKeys {
 public:
  std::vector<std::string> shown_amounts() {
    platform::Machine m;
    m.console = std::make_unique<platform::HeadlessConsole>();
    m.drives = platform::Drives("C=" + dir.str());
    screen::Ui ui(m);
    ui.menu_file = "NYSCRN3.S94";
    auto s = std::make_unique<screen::Screen>(ui);
    EXPECT_EQ(screen::load_screen(*s, 0), 1);
    const screen::PageRange r = screen::page_range(*s, 0, 9);
    const long key = key_showing(4, "TAX RETURN SUMMARY");
    std::vector<std::string> out;
    if (key < 0 || r.end_field - r.first_field < 13) return out;
    for (int i = r.first_field; i < r.first_field + 13; ++i) {
      const screen::FieldDesc& d = s->store.menus.fields[static_cast<size_t>(i)];
      std::string text = row_at_key(static_cast<size_t>(key), d.row, d.column, d.column + d.width - 1);
      text.erase(0, text.find_first_not_of(' '));
      out.push_back(text);
    }
    return out;
  }
};
class Summary : public SummaryKeys, public ::testing::Test {};

// Single, 30,000.00 of wages on each main form (on the IT-203 all of them
// earned in New York), 2,000.00 of State tax withheld: federal and New York
// AGI 30,000.00, no modifications, the standard deduction 6,000.00, no
// exemption, taxable income 24,000.00, tax at the midpoint 24,025: 665 +
// 11,025 x .07875 = 1,533.22 -> 1,533.00 (all of it allocated on the
// IT-203), no credits, no penalty; 2,000.00 paid leaves 467.00 overpaid.
// Zero amounts show blank.
TEST_F(Summary, ShowsTheThirteenAmountsOfEachMainForm) {
  const std::vector<std::string> expected = {"30000.00", "",        "30000.00", "6000.00", "",       "24000.00", "1533.00",
                                             "",         "",        "2000.00",  "",        "467.00", ""};
  const struct {
    const char* key;
    std::string lines;
  } cases[] = {
      {"1", keys_to(1, fields::IT201::wages.index) + "30000{TAB}" + keys_to(1, fields::IT201::state_withheld.index) +
                "2000{TAB}"},
      {"A", keys_to(2, fields::IT200::wages.index) + "30000{TAB}" + keys_to(2, fields::IT200::state_withheld.index) +
                "2000{TAB}"},
      {"N", keys_to(3, fields::IT203::fed_wages.index) + "30000{TAB}" + keys_to(3, fields::IT203::nys_wages.index) +
                "30000{TAB}" + keys_to(3, fields::IT203::state_withheld.index) + "2000{TAB}"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    SummaryKeys one;
    // F4 computes the return before the summary takes its figures.
    ASSERT_EQ(one.run(std::string("1") + c.key + c.lines + "{F4}{ALT-T}{ENTER}{F10}YQ"), 0);
    EXPECT_EQ(one.shown_amounts(), expected);
  }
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
  // Type a name, F2: the save dialog (name, directory, description; Enter
  // moves on), F2 saves; F10 leaves without the question; then load it
  // from the menu.
  ASSERT_EQ(run("11JOHN{TAB}{F2}SMITH{ENTER}{ENTER}JOHN SMITH{F2}{F10}" "12{ENTER}{F10}Q"), 0);
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "SMITH.NY4"));
  EXPECT_EQ(main_text(yname.offset, 4), "JOHN") << "the loaded return";
  EXPECT_EQ(program->forms.ret.name, "SMITH   ");
}

}  // namespace
}  // namespace ny94::test

namespace ny94::test {
namespace {

// On a new return the empty boxes to fill in show their extent, and the
// computed lines (their "C" three columns left) stay blank.
TEST(FormPage, EmptyBoxesShowAndComputedLinesDoNot) {
  ProgramFixture r;
  ASSERT_EQ(r.run("11{ALT-7}{F10}Q", {"-i"}), 0);
  const size_t page7 = 3;  // 1, 1, Alt+7, then F10 is read on page 7
  ASSERT_NE(r.row_at_key(page7, 2).find("NEW YORK CITY AND YONKERS TAXES"), std::string::npos);
  EXPECT_EQ(r.row_at_key(page7, 4, 63, 77), "C" + std::string(14, ' ')) << "line 44, computed";
  EXPECT_EQ(r.row_at_key(page7, 8, 66, 77), std::string(12, '_')) << "line 47, typed";
  EXPECT_EQ(r.row_at_key(page7, 11, 66, 66), "_") << "the Yonkers question";
}

}  // namespace
}  // namespace ny94::test
