// The delete dialog: the return forms list over menu page 11 with marks,
// message 9 for the main return, the question, and what form entry does
// afterwards (the whole return recalculated, the visits that lost their
// copy ended).
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "forms/delete_dialog.h"
#include "forms/entry_menu.h"
#include "model/session_fixture.h"
#include "ny94/fields.h"
#include "recalc/record_access.h"
#include "support/form_spot.h"
#include "support/program_fixture.h"
#include "support/recording_console.h"

namespace ny94::test {
namespace {

constexpr int kSchedule = 5;  // IT-201-ATT, on line 96 of form 1
constexpr int kStatement = 25;
constexpr int kWageStatements = 26;
constexpr int kWageLine = 22;
constexpr int kFirstListRow = 5;  // screen row of the list's row 0

// A return on the test screens with the delivered menus, the real dialog
// behind Alt+D and a console that keeps each screen a key was read on.
struct DialogFixture : SessionFixture {
  DialogFixture() {
    namespace fs = std::filesystem;
    auto recording = std::make_unique<RecordingConsole>();
    screen_log = recording.get();
    machine.console = std::move(recording);
    fs::copy_file(fs::path(NY94_PROGRAM_DIR) / "NYSCRN1.S94", c.path() / "NYSCRN1.S94");
    s.forms[0].copies = 0;
    EXPECT_EQ(screen::load_screen(s, 0), 1);
    f.commands.delete_forms = [](model::Session& forms) {
      return forms::delete_dialog(forms) == forms::kDeleteListClosed;
    };
    start_return(1);
  }
  void keys(const std::string& script) { ASSERT_TRUE(screen_log->push_script(script)); }
  std::string row_at(size_t key, int r, int from = 1, int to = 80) const {
    return platform::row_text(screen_log->history.at(key), r, from, to);
  }
  bool ever_shown(const std::string& text) const {
    for (const platform::VideoMemory& v : screen_log->history)
      if (platform::screen_text(v).find(text) != std::string::npos) return true;
    return false;
  }
  // Alt+D on the main return, as form entry runs it; 1 when its copy went.
  int alt_d() { return forms::delete_from_entry(f, 1, 1, 0); }
  RecordingConsole* screen_log = nullptr;
};

TEST(DeleteDialog, MainReturnMarkedDeletesNothingAndMessageNineStays) {
  // F9 marks every row; Enter with nothing marked marks the cursor row,
  // which starts on the main return.
  for (const std::string script : {"{F9}{ENTER}", "{ENTER}"}) {
    SCOPED_TRACE(script);
    DialogFixture fx;
    ASSERT_EQ(model::create_copy_from_xref(fx.f, kWageStatements), 1);
    fx.f.ret.saved = true;
    fx.keys(script);
    EXPECT_EQ(fx.alt_d(), 0);
    EXPECT_EQ(fx.f.ret.copies.count, 1);
    EXPECT_EQ(fx.s.forms[kWageStatements].copies, 1);
    EXPECT_TRUE(fx.f.ret.saved);
    EXPECT_FALSE(fx.ever_shown("Are you sure")) << "nothing is asked";
    EXPECT_EQ(fx.message_line(), SessionFixture::message(9)) << "not wiped by the recalculation";
  }
}

TEST(DeleteDialog, EnterWithoutMarksDeletesTheCursorRowAfterTheQuestion) {
  DialogFixture fx;
  ASSERT_EQ(model::create_copy_from_xref(fx.f, kWageStatements), 1);
  fx.keys("{DOWN}{ENTER}Y");
  EXPECT_EQ(forms::delete_dialog(fx.f), forms::kDeleteListClosed);

  // The list as it stood: page 11's title on the frame, the main return's
  // title alone, the W-2 with the form it hangs on and its line.
  EXPECT_NE(fx.row_at(0, 3).find("DELETE FORMS"), std::string::npos);
  EXPECT_EQ(fx.row_at(0, kFirstListRow, 8, 41).find(fx.s.forms[1].title), 0u);
  EXPECT_EQ(fx.row_at(0, kFirstListRow, 42, 77), std::string(36, ' '));
  EXPECT_EQ(fx.row_at(0, kFirstListRow + 1, 8, 41).find(fx.s.forms[kWageStatements].title), 0u);
  EXPECT_EQ(fx.row_at(0, kFirstListRow + 1, 42, 46), "IT201");
  EXPECT_EQ(fx.row_at(0, kFirstListRow + 1, 55, 56), "22");
  EXPECT_NE(fx.row_at(2, 10).find("Are you sure you want to delete?"), std::string::npos);

  EXPECT_EQ(fx.f.ret.copies.count, 0);
  EXPECT_EQ(fx.s.forms[kWageStatements].copies, 0);
  EXPECT_EQ(fx.line_flag(1, kWageLine), 0);
  EXPECT_FALSE(fx.f.ret.saved);
}

TEST(DeleteDialog, RowUnderAMarkedParentIsSkippedAndTheRestStay) {
  DialogFixture fx;
  ASSERT_EQ(model::create_copy_from_xref(fx.f, kSchedule), 1);
  ASSERT_EQ(model::attach_copy(fx.f, kStatement, 1, 3), 2);
  ASSERT_EQ(model::create_copy_from_xref(fx.f, kWageStatements), 3);
  // Rows: main return, schedule, its statement, W-2.  Space marks the
  // schedule and its statement (the statement goes with the schedule
  // first, and its own row finds it deleted).
  fx.keys("{DOWN}  {ENTER}Y");
  EXPECT_EQ(forms::delete_dialog(fx.f), forms::kDeleteListClosed);
  EXPECT_EQ(fx.f.ret.copies.count, 1);
  EXPECT_EQ(fx.entry(1).form, kWageStatements);
  EXPECT_EQ(fx.s.forms[kWageStatements].first_copy, 1);
  EXPECT_EQ(fx.line_flag(1, kWageLine), 1);
  EXPECT_EQ(fx.s.forms[kSchedule].copies, 0);
  EXPECT_EQ(fx.s.forms[kStatement].copies, 0);
}

TEST(DeleteDialog, NoToTheQuestionStillRecalculatesTheReturn) {
  // The whole-return recalculation brings every copy into memory, upwards
  // last, so the W-2 in memory afterwards is the one at index 2; leaving the
  // list with Esc recalculates nothing and copy 1 stays in memory.
  struct Case {
    std::string script;
    int loaded_after;
  };
  for (const Case& c : {Case{"{DOWN}{ENTER}N", 2}, Case{"{ESC}", 1}}) {
    SCOPED_TRACE(c.script);
    DialogFixture fx;
    ASSERT_EQ(model::attach_copy(fx.f, kWageStatements, 0, kWageLine), 1);
    ASSERT_EQ(model::attach_copy(fx.f, kWageStatements, 0, kWageLine), 2);
    screen::load_screen(fx.s, kWageStatements);
    screen::select_form(fx.s, kWageStatements);
    ASSERT_EQ(model::select_copy(fx.f, kWageStatements, 1), 1);
    fx.keys(c.script);
    EXPECT_EQ(fx.alt_d(), 0);
    EXPECT_EQ(fx.f.ret.copies.count, 2);
    EXPECT_EQ(fx.s.forms[kWageStatements].copies, 2);
    EXPECT_EQ(fx.s.forms[kWageStatements].loaded_copy, c.loaded_after);
  }
}

// The whole program on the delivered screens.
class DeleteForms : public ProgramFixture, public ::testing::Test {
 protected:
  // A line of form 1 as the delivered screen lays it out: the keys that take
  // the cursor there from the top of the form (Alt+page, then Tab over the
  // stops before it) and where it stands.
  using Spot = FormSpot;
  Spot spot(int field) { return form_spot(dir.path(), 1, field); }
  std::string keys_to(int field) { return spot(field).keys; }
  const model::Session& forms() const { return program->forms; }
};

TEST_F(DeleteForms, FromAChildsScreenALowerIndexEndsTheVisit) {
  using namespace fields::IT201;
  // The estimated payments form (index 1), then an NYC-203 (index 2) from
  // whose screen Alt+D deletes the estimated payments form: the NYC-203
  // moves to index 1, so its visit ends and the City line's chooser, which
  // opened it, comes back; Esc there returns to the main form.
  const std::string script = "11" + keys_to(estimated_payments.index) + "{F6}{F10}" +
                             keys_to(city_earnings_tax.index) + "{F6}{ENTER}" +
                             "{ALT-D}{DOWN}{DOWN}{ENTER}Y" + "{ESC}" + "{F10}YQ";
  ASSERT_EQ(run(script), 0);

  const model::CopyList& list = forms().ret.copies;
  EXPECT_EQ(list.count, 1);
  EXPECT_EQ(list.entries[1].form, 19);
  EXPECT_EQ(forms().screen.forms[22].copies, 0);
  EXPECT_EQ(forms().screen.records.line_flags[1][estimated_payments.index], 0);
  EXPECT_EQ(forms().screen.records.line_flags[1][city_earnings_tax.index], 1);

  // Keys read from the list on: Down, Down, Enter, Y (the question), Esc
  // (the chooser again, over the NYC-203's screen), F10 (the main form).
  const long list_open = first_key_showing(3, "DELETE FORMS");
  ASSERT_GE(list_open, 0) << "Alt+D opened the delete list";
  const auto at = [&](int n) { return static_cast<size_t>(list_open + n); };
  EXPECT_NE(row_at_key(at(3), 10).find("Are you sure you want to delete?"), std::string::npos);
  const std::string chooser_row = row_at_key(at(4), 8);
  EXPECT_NE(chooser_row.find(" 1. "), std::string::npos) << chooser_row;
  EXPECT_NE(chooser_row.find("NYC-203"), std::string::npos) << "the NYC-203's visit ended into its chooser";
  EXPECT_NE(row_at_key(at(5), 1).find(program->screen.forms[1].title), std::string::npos) << "the main form is back";
}

TEST_F(DeleteForms, DeletingTheShownStatementClearsItsLineAndEndsItsVisit) {
  using namespace fields::IT201;
  // A statement with one line on "other income", left and entered again;
  // Alt+D there deletes it: its visit ends, and the main form shows the line
  // at 0 without its "*".
  const Spot line = spot(othinc.index);
  ASSERT_EQ(run("11" + line.keys + "{F6}{ENTER}ALIMONY{ENTER}1500{ENTER}{F10}" + "{F6}{ALT-D}{DOWN}{ENTER}Y" +
                "{F10}YQ"),
            0);
  EXPECT_EQ(forms().ret.copies.count, 0);
  EXPECT_EQ(forms().screen.forms[kStatement].copies, 0);
  EXPECT_EQ(forms().screen.records.line_flags[1][othinc.index], 0);
  EXPECT_EQ(recalc::get(forms().screen.records.main.data(), othinc), 0);

  const int mark = line.column - 3;
  auto main_form_shown = [&](size_t key) {
    return row_at_key(key, 1).find(program->screen.forms[1].title) != std::string::npos;
  };
  long with_statement = -1;
  for (size_t i = 0; i < console().history.size() && with_statement < 0; ++i)
    if (main_form_shown(i) && at_key(i).at(line.row, mark).ch == '*') with_statement = static_cast<long>(i);
  ASSERT_GE(with_statement, 0) << "the line showed its statement's mark";
  EXPECT_NE(row_at_key(static_cast<size_t>(with_statement), line.row, line.column, line.column + 11).find("1500.00"),
            std::string::npos);

  const long asked = first_key_showing(10, "Are you sure you want to delete?", static_cast<size_t>(with_statement));
  ASSERT_GE(asked, 0);
  const size_t after = static_cast<size_t>(asked) + 1;  // the F10 that leaves the main form
  ASSERT_TRUE(main_form_shown(after)) << "the statement's visit ended into the main form";
  EXPECT_NE(at_key(after).at(line.row, mark).ch, '*');
  EXPECT_EQ(row_at_key(after, line.row, line.column, line.column + 11).find("1500.00"), std::string::npos);
}

}  // namespace
}  // namespace ny94::test
