#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "model/consistency_check.h"
#include "model/session_fixture.h"
#include "forms/supporting_form.h"
#include "shell/consistency_stop.h"

namespace ny94::test {
namespace {

std::string label(const model::CopyEntry& e) { return e.label.data(); }
std::string description(const model::CopyEntry& e) { return std::string(e.description.data(), e.description.size()); }
std::string padded(std::string text) {
  text.resize(20, ' ');
  return text;
}

TEST(Copies, CreateFromXrefMakesTheParentFirstAndLinksBoth) {
  struct Case { int main_form, parent, parent_line; };
  for (const Case c : {Case{1, 5, 96}, Case{3, 7, 130}}) {
    SCOPED_TRACE("main form " + std::to_string(c.main_form));
    SessionFixture fx;
    fx.start_return(c.main_form);

    const int four = model::create_copy_from_xref(fx.f, 4);

    ASSERT_EQ(four, 2);
    EXPECT_EQ(fx.f.ret.copies.count, 2);
    const model::CopyEntry& p = fx.entry(1);
    EXPECT_EQ(p.form, c.parent);
    EXPECT_EQ(p.copy_number, 1);
    EXPECT_EQ(p.parent_form, c.main_form);
    EXPECT_EQ(p.parent_copy, 1);
    EXPECT_EQ(p.parent_line, c.parent_line);
    EXPECT_EQ(p.second_parent_line, c.parent_line);
    EXPECT_EQ(label(p), std::to_string(c.parent_line));
    EXPECT_EQ(p.next_copy, 1);
    EXPECT_EQ(p.level, 1);
    EXPECT_EQ(description(p), padded(""));
    EXPECT_EQ(p.temp_position, -1);
    const model::CopyEntry& e = fx.entry(four);
    EXPECT_EQ(e.form, 4);
    EXPECT_EQ(e.parent_form, c.parent);
    EXPECT_EQ(e.parent_copy, 1);
    EXPECT_EQ(e.parent_line, 0);
    EXPECT_EQ(label(e), "0");
    EXPECT_EQ(e.next_copy, four);
    EXPECT_EQ(e.level, 2);

    EXPECT_EQ(fx.line_flag(c.main_form, c.parent_line), 1);
    EXPECT_EQ(fx.line_flag(c.parent, 0), four);
    const screen::FormEntry& pe = fx.s.forms[c.parent];
    EXPECT_EQ(std::vector<int>({pe.copies, pe.first_copy, pe.last_copy, pe.loaded_copy}), std::vector<int>({1, 1, 1, 1}));
    const screen::FormEntry& fe = fx.s.forms[4];
    EXPECT_EQ(std::vector<int>({fe.copies, fe.first_copy, fe.last_copy, fe.loaded_copy}), std::vector<int>({1, 2, 2, 2}));
    EXPECT_FALSE(fx.f.ret.saved);
    // The caller's form is current again.
    EXPECT_EQ(fx.s.store.current_form, c.main_form);
    EXPECT_EQ(fx.s.store.loaded_form, c.main_form);
  }
}

TEST(Copies, CopiesChainInCreationOrderAndListInDisplayOrder) {
  SessionFixture fx;
  fx.start_return(1);
  const int w2_first = model::create_copy_from_xref(fx.f, 26);
  const int four = model::create_copy_from_xref(fx.f, 4);
  const int five = model::find_copy(fx.f, 5, 1);
  const int worksheet = model::create_copy_from_xref(fx.f, 23);
  const int w2_second = model::create_copy_from_xref(fx.f, 26);
  const int w2_third = model::create_copy_from_xref(fx.f, 26);

  EXPECT_EQ(model::copies_of(fx.f, 26), std::vector<int>({w2_first, w2_second, w2_third}));
  EXPECT_EQ(model::find_copy(fx.f, 26, 2), w2_second);
  EXPECT_EQ(model::find_copy(fx.f, 26, 3), w2_third);
  EXPECT_EQ(fx.entry(w2_third).copy_number, 3);
  EXPECT_EQ(fx.entry(w2_third).next_copy, w2_third);
  EXPECT_EQ(model::find_copy(fx.f, 26, 4), 0);
  EXPECT_EQ(model::find_copy(fx.f, 1, 1), 0);
  EXPECT_EQ(fx.s.forms[26].loaded_copy, w2_third);
  EXPECT_EQ(model::copies_in_display_order(fx.f),
            std::vector<int>({0, four, five, worksheet, w2_first, w2_second, w2_third}));
}

TEST(Copies, CreateFromXrefMakesNothingWhenTheListIsFull) {
  SessionFixture fx;
  fx.start_return(1);
  fx.f.ret.copies.count = model::kMaxCopyIndex;
  EXPECT_EQ(model::create_copy_from_xref(fx.f, 23), 0);
  EXPECT_EQ(fx.message_line(), SessionFixture::message(16));
  EXPECT_EQ(fx.f.ret.copies.count, model::kMaxCopyIndex);
  EXPECT_EQ(fx.s.forms[23].copies, 0);
  EXPECT_EQ(fx.line_flag(1, 89), 0);
}

TEST(Copies, FormOutsideTheTableStopsTheProgram) {
  const ChildTempDirs child_dirs;  // the child's fixture is not cleaned up by it
  EXPECT_EXIT(
      {
        SessionFixture fx;
        fx.start_return(2);
        shell::stop_on_consistency_check([&] { return model::create_copy_from_xref(fx.f, 4); },
                                         [] { std::fputs("terminal restored\n", stderr); });
      },
      testing::ExitedWithCode(shell::kAbnormalTermination),
      "terminal restored\nAssertion failed: FORM \\(4\\) NOT IN XREF TABLE, file formhdlr, line [0-9]+\n"
      "abnormal program termination\n");
}

// Below the program the same check is the operation's outcome: the caller
// learns what failed and the process goes on.
TEST(Copies, FormOutsideTheTableIsAFailedCheckForTheCaller) {
  SessionFixture fx;
  fx.start_return(2);
  try {
    model::create_copy_from_xref(fx.f, 4);
    ADD_FAILURE() << "no consistency check";
  } catch (const model::ConsistencyCheck& c) {
    EXPECT_EQ(c.module(), "formhdlr");
    EXPECT_EQ(c.check(), "FORM (4) NOT IN XREF TABLE");
    EXPECT_EQ(std::string(c.what()), "Assertion failed: FORM (4) NOT IN XREF TABLE, file formhdlr, line " +
                                         std::to_string(c.line()));
    EXPECT_EQ(c.one_line(), "consistency check failed: FORM (4) NOT IN XREF TABLE (file formhdlr, line " +
                                std::to_string(c.line()) + ")");
  }
  EXPECT_EQ(fx.f.ret.copies.count, 0) << "no copy was made";
}

TEST(Copies, AttachChecksRunInOrderAndTheLastFailureDecides) {
  struct Case {
    const char* name;
    int parent_level;
    int count;
    bool temp_drive;
    int form, line;
    int message;  // 0 = attached
  };
  const Case cases[] = {
      {"level 8 still takes a child", 8, 0, true, 26, 22, 0},
      {"level 9 takes none", 9, 0, true, 26, 22, 20},
      {"no 151st copy", 0, 150, true, 26, 22, 16},
      {"a full list at level 9", 9, 150, true, 26, 22, 20},
      {"no temp drive for a multi-copy form", 0, 0, false, 26, 22, 3},
      {"no temp drive and a full list", 0, 150, false, 26, 22, 16},
      {"a single-copy form needs no temp drive", 0, 0, false, 24, 75, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SessionFixture fx;
    fx.start_return(1);
    fx.f.ret.copies.entries[0].level = static_cast<uint8_t>(c.parent_level);
    fx.f.ret.copies.count = c.count;
    if (!c.temp_drive) fx.set_temp_dir("Q:\\TMP");

    const int copy = model::attach_copy(fx.f, c.form, 0, c.line);

    if (c.message != 0) {
      EXPECT_EQ(copy, -2);
      EXPECT_EQ(fx.f.ret.copies.count, c.count);
      EXPECT_EQ(fx.s.forms[c.form].copies, 0);
      EXPECT_EQ(fx.line_flag(1, c.line), 0);
      EXPECT_EQ(fx.message_line(), SessionFixture::message(c.message));
      EXPECT_TRUE(fx.f.ret.saved);
    } else {
      ASSERT_EQ(copy, c.count + 1);
      const model::CopyEntry& e = fx.entry(copy);
      EXPECT_EQ(e.form, c.form);
      EXPECT_EQ(e.parent_form, 1);
      EXPECT_EQ(e.parent_line, c.line);
      EXPECT_EQ(e.level, c.parent_level + 1);
      EXPECT_EQ(e.temp_position, -1);
      EXPECT_EQ(fx.line_flag(1, c.line), copy);
      EXPECT_FALSE(fx.ui.message_shown);
      EXPECT_FALSE(fx.f.ret.saved);
    }
  }
}

TEST(Copies, AttachFlagsTheTableLinesOfItsParentElseTheLineItself) {
  SessionFixture fx;
  fx.start_return(1);
  // Form 26 belongs on line 22 of form 1 whatever line it is attached at;
  // the label is the attach line's.
  const int w2 = model::attach_copy(fx.f, 26, 0, kStatementLine);
  EXPECT_EQ(fx.line_flag(1, 22), w2);
  EXPECT_EQ(fx.line_flag(1, kStatementLine), 0);
  EXPECT_EQ(fx.entry(w2).parent_line, 22);
  EXPECT_EQ(label(fx.entry(w2)), std::to_string(kStatementLine));
  // The statement form is in no row: it hangs on its own line.
  const int statement = model::attach_copy(fx.f, 25, 0, kOtherStatementLine);
  EXPECT_EQ(fx.line_flag(1, kOtherStatementLine), statement);
  EXPECT_EQ(fx.entry(statement).parent_line, kOtherStatementLine);
  EXPECT_EQ(fx.entry(statement).second_parent_line, kOtherStatementLine);
  // On a parent the table does not give it, form 26 hangs on the line too.
  const int five = model::create_copy_from_xref(fx.f, 5);
  const int under_five = model::attach_copy(fx.f, 26, five, 3);
  EXPECT_EQ(fx.line_flag(5, 3), under_five);
  EXPECT_EQ(fx.entry(under_five).parent_form, 5);
  EXPECT_EQ(fx.entry(under_five).parent_line, 3);
  EXPECT_EQ(fx.entry(under_five).level, 2);
}

TEST(Copies, SupportingFormForLineAttachesOnceAndReportsWhatStopsIt) {
  SessionFixture fx;
  fx.start_return(1);
  struct Step {
    const char* name;
    int line;
    int result;   // > 0: the copy index expected
    int message;  // 0 = none
  };
  const Step steps[] = {
      {"a line without supporting form", kPlainLine, -2, 15},
      {"first F6 on the line of form 5 attaches it", 96, 1, 0},
      {"the second enters the same copy", 96, 1, 0},
      {"form 5 has its one copy on another line", kSecondForm5Line, -1, 22},
      {"a statement", kStatementLine, 2, 0},
      {"the same statement again", kStatementLine, 2, 0},
  };
  for (const Step& st : steps) {
    SCOPED_TRACE(st.name);
    fx.ui.message_shown = false;
    EXPECT_EQ(forms::supporting_form_for_line(fx.f, 0, st.line), st.result);
    EXPECT_EQ(fx.ui.message_shown, st.message != 0);
    if (st.message) {
      EXPECT_EQ(fx.message_line(), SessionFixture::message(st.message));
    }
    if (st.result > 0) {
      EXPECT_EQ(fx.line_flag(1, st.line), st.result);
      EXPECT_EQ(label(fx.entry(st.result)), std::to_string(st.line));
    }
    EXPECT_EQ(fx.s.store.current_form, 1);
    EXPECT_EQ(fx.s.store.loaded_form, 1);
  }
  EXPECT_EQ(fx.f.ret.copies.count, 2);

  // Entering a copy through its line refreshes its label from the line.
  fx.f.ret.copies.entries[1].label = {'x', 'y', 'z', '\0'};
  EXPECT_EQ(forms::supporting_form_for_line(fx.f, 0, 96), 1);
  EXPECT_EQ(label(fx.entry(1)), "96");

  // An overridden line gets its statement; the copy index replaces the
  // override.
  fx.s.records.line_flags[1][kOtherStatementLine] = 0x80;
  const int statement = forms::supporting_form_for_line(fx.f, 0, kOtherStatementLine);
  EXPECT_EQ(statement, 3);
  EXPECT_EQ(fx.line_flag(1, kOtherStatementLine), 3);

  // All statements in use: message 22 even on a line that has its own.
  fx.s.forms[25].copies = fx.s.forms[25].max_copies;
  for (const int line : {kStatementLine, kThirdStatementLine}) {
    fx.ui.message_shown = false;
    EXPECT_EQ(forms::supporting_form_for_line(fx.f, 0, line), -1);
    EXPECT_EQ(fx.message_line(), SessionFixture::message(22));
  }
  EXPECT_EQ(fx.f.ret.copies.count, 3);
}

TEST(Copies, IsAncestorWalksUpFromCopyOne) {
  SessionFixture fx;
  fx.start_return(1);
  model::create_copy_from_xref(fx.f, 4);
  model::create_copy_from_xref(fx.f, 26);
  struct Case { int a, b, expected; };
  const Case cases[] = {{5, 4, 1}, {1, 4, 1}, {1, 5, 1}, {1, 26, 1}, {4, 5, 0}, {4, 4, 0},
                        {3, 4, 0}, {26, 4, 0}, {5, 26, 0}, {1, 23, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(model::is_ancestor(fx.f, c.a, c.b), c.expected) << c.a << " above " << c.b;
  }
}

TEST(Copies, DescriptionComesFromTheRecordOfTheLoadedCopy) {
  SessionFixture fx;
  fx.start_return(1);
  const int statement = forms::supporting_form_for_line(fx.f, 0, kStatementLine);
  ASSERT_EQ(model::select_copy(fx.f, 25, statement), 1);
  screen::select_form(fx.s, 25);
  const char title[] = "Rent from 12 Elm Street";
  std::memcpy(fx.s.records.work.data() + 46, title, sizeof title - 1);
  screen::select_form(fx.s, 5);  // the statement's record goes back to its storage
  model::refresh_copy_description(fx.f, statement);
  EXPECT_EQ(description(fx.entry(statement)), "Rent from 12 Elm Str");

  struct Case { int form; char first; const char* expected; };
  const Case cases[] = {{19, '1', "Your NYC-203"}, {19, '2', "Spouse's NYC-203"},
                        {21, '1', "Your Y-203"},   {21, ' ', "Spouse's Y-203"},
                        {26, '1', "Acme Corporation"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form);
    const int copy = fx.s.forms[c.form].copies ? model::find_copy(fx.f, c.form, 1) : model::create_copy_from_xref(fx.f, c.form);
    std::memcpy(fx.f.ret.copies.entries[copy].description.data(), "Acme Corporation    ", 20);
    screen::select_form(fx.s, c.form);
    fx.s.records.work[0] = static_cast<uint8_t>(c.first);
    model::refresh_copy_description(fx.f, copy);
    EXPECT_EQ(description(fx.entry(copy)), padded(c.expected));
  }

  // A copy whose record is in the temp work file keeps its description.
  const int first = model::find_copy(fx.f, 19, 1);
  model::create_copy_from_xref(fx.f, 19);
  fx.s.records.work[0] = '1';
  model::refresh_copy_description(fx.f, first);
  EXPECT_EQ(description(fx.entry(first)), padded("Spouse's NYC-203"));
}

TEST(Copies, ActivationSwapsRecordsThroughTheirStorage) {
  SessionFixture fx;
  auto& work = fx.s.records.work;
  auto holds = [&](const char* text) { return std::memcmp(work.data(), text, 4) == 0; };
  screen::select_form(fx.s, 5);
  std::memcpy(work.data(), "five", 4);
  screen::select_form(fx.s, 4);
  EXPECT_FALSE(holds("five"));
  std::memcpy(work.data(), "four", 4);
  screen::select_form(fx.s, 5);
  EXPECT_TRUE(holds("five"));
  EXPECT_EQ(std::memcmp(fx.s.records.block.data() + fx.s.forms[4].record_offset, "four", 4), 0);
  // The main forms use the main return record: the work area stays.
  screen::select_form(fx.s, 1);
  EXPECT_EQ(fx.s.records.active_form, 5);
  EXPECT_TRUE(holds("five"));
  // With no form active the work area is nobody's: the form's record comes in.
  fx.s.records.active_form = 0;
  std::memcpy(work.data(), "junk", 4);
  screen::select_form(fx.s, 4);
  EXPECT_TRUE(holds("four"));
  EXPECT_EQ(std::memcmp(fx.s.records.block.data() + fx.s.forms[5].record_offset, "five", 4), 0);
}

}  // namespace
}  // namespace ny94::test
