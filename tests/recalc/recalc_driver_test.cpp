#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/session_fixture.h"
#include "ny94/fields.h"
#include "model/statement.h"
#include "recalc/compute_form.h"
#include "recalc/driver.h"
#include "recalc/fee_total.h"
#include "recalc/recalc.h"
#include "recalc/record_access.h"
#include "recalc/see_statement.h"
#include "recalc/statement.h"
#include "shell/consistency_stop.h"

namespace ny94::test {
namespace {

namespace STMT = fields::STMT;

struct RecalcFixture : SessionFixture {
  // Makes a copy the one on screen, the way form entry does.
  void show(int copy) {
    const int form = entry(copy).form;
    screen::load_screen(s, form);
    screen::select_form(s, form);
    model::select_copy(f, form, copy);
  }
  // Line `line` of copy `copy`, read or written through its field.
  int32_t line_value(int copy, int line) {
    show(copy);
    return recalc::get32(s.store.forms.fields[static_cast<size_t>(line)].value);
  }
  void set_line(int copy, int line, int32_t v) {
    show(copy);
    recalc::put32(s.store.forms.fields[static_cast<size_t>(line)].value, v);
  }
  // Fills lines (0 to 44) of the statement at `copy`; most cases fill the
  // first and the last, which between them show that every line counts.
  struct Line {
    int line;
    const char* description;
    int32_t amount;
  };
  void fill_statement(int copy, const std::vector<Line>& lines) {
    show(copy);
    for (const Line& l : lines) {
      recalc::put_text(s.records.work.data(), model::statement_description(l.line), l.description);
      recalc::put(s.records.work.data(), model::statement_amount(l.line), l.amount);
    }
  }
  int32_t statement_total(int copy) {
    show(copy);
    return recalc::get(s.records.work.data(), STMT::total);
  }

  // A computation that only notes which copy it was given and whether that
  // copy was the current form, its loaded copy and (for a supporting form)
  // the record in the work area.
  recalc::ComputeCopy recorder() {
    return [this](model::Session& forms, int copy) {
      order.push_back(copy);
      const int form = forms.ret.copies.entries[static_cast<size_t>(copy)].form;
      const bool selected = forms.screen.store.current_form == form && forms.screen.forms[form].loaded_copy == copy &&
                            (form <= 3 || forms.screen.records.active_form == form);
      if (!selected) unselected.push_back(copy);
    };
  }
  std::vector<int> order;
  std::vector<int> unselected;
};

// A return on form 1: the attachment (copy 1, form 5) with the credit for
// tax paid elsewhere under it (copy 2, form 4), a statement on a line of the
// main return (copy 3) and one on a line of the credit (copy 4).
struct Tree {
  int attachment, credit, statement, under_credit;
};
Tree build_tree(RecalcFixture& fx) {
  fx.start_return(1);
  Tree t{};
  t.credit = model::create_copy_from_xref(fx.f, 4);
  t.attachment = model::find_copy(fx.f, 5, 1);
  t.statement = model::attach_copy(fx.f, 25, 0, kStatementLine);
  t.under_credit = model::attach_copy(fx.f, 25, t.credit, 1);
  return t;
}

TEST(Recalc, RecalcAllComputesDownToTheMainReturnThenEverySupportingCopyAgain) {
  RecalcFixture fx;
  const Tree t = build_tree(fx);
  ASSERT_EQ(std::vector<int>({t.attachment, t.credit, t.statement, t.under_credit}), std::vector<int>({1, 2, 3, 4}));

  recalc::recalc_all_with(fx.f, fx.recorder());

  EXPECT_EQ(fx.order, std::vector<int>({4, 3, 2, 1, 0, 1, 2, 3, 4}));
  EXPECT_TRUE(fx.unselected.empty());
}

TEST(Recalc, RecalcAllGoesUpOverTheCopiesThatExistWhenItTurns) {
  // An extension (copy 1).  The main return's computation attaches the
  // estimated payments form (copy 2) on the way down: the way up visits
  // it.  The extension's second computation attaches the worksheet for
  // incomes over 100,000 (copy 3) on the way up: it is not visited.
  RecalcFixture fx;
  fx.start_return(1);
  ASSERT_EQ(model::create_copy_from_xref(fx.f, fields::IT370::kForm), 1);
  const recalc::ComputeCopy record = fx.recorder();
  int extension_seen = 0;
  recalc::recalc_all_with(fx.f, [&](model::Session& forms, int copy) {
    record(forms, copy);
    if (copy == 0) {
      EXPECT_EQ(model::create_copy_from_xref(forms, fields::ESTPAY::kForm), 2);
    }
    if (copy == 1 && ++extension_seen == 2) {
      EXPECT_EQ(model::create_copy_from_xref(forms, fields::TAXCOMP::kForm), 3);
    }
  });
  EXPECT_EQ(fx.order, std::vector<int>({1, 0, 1, 2}));
  EXPECT_TRUE(fx.unselected.empty());
  EXPECT_EQ(fx.f.ret.copies.count, 3);
}

TEST(Recalc, RecalcAllOfAReturnWithoutSupportingCopiesComputesTheMainReturnOnce) {
  RecalcFixture fx;
  fx.start_return(2);
  recalc::recalc_all_with(fx.f, fx.recorder());
  EXPECT_EQ(fx.order, std::vector<int>({0}));
}

TEST(Recalc, RecalcAllShowsItsStatusWhileItComputes) {
  // Only the main return, whose screen is loaded: reading a screen from
  // the screen file would put its own status there.
  RecalcFixture fx;
  fx.start_return(1);
  const uint8_t status = static_cast<uint8_t>(fx.ui.colours.message | 0x08);
  std::vector<std::string> seen;
  bool status_colour = true;
  recalc::recalc_all_with(fx.f, [&](model::Session&, int) {
    seen.push_back(platform::row_text(fx.machine.video, 24, 1, 54));
    for (int col = 1; col <= 54; ++col) status_colour = status_colour && fx.machine.video.at(24, col).attr == status;
  });

  ASSERT_FALSE(seen.empty());
  for (const std::string& row : seen) EXPECT_EQ(row, "  Re-calculating.." + std::string(36, ' '));
  EXPECT_TRUE(status_colour);
  EXPECT_EQ(platform::row_text(fx.machine.video, 24, 1, 54), std::string(54, ' '));
  for (int col = 1; col <= 54; ++col) EXPECT_EQ(fx.machine.video.at(24, col).attr, fx.ui.colours.message_line);
}

TEST(Recalc, RecalcCopyWalksUpToTheMainReturnAndShowsTheCopyAgain) {
  struct Case {
    const char* name;
    int copy;
    std::vector<int> order;
  };
  for (const Case& c : {Case{"statement under the credit", 4, {4, 2, 1, 0}}, Case{"credit", 2, {2, 1, 0}},
                        Case{"statement on the main return", 3, {3, 0}}, Case{"main return", 0, {0}}}) {
    SCOPED_TRACE(c.name);
    RecalcFixture fx;
    build_tree(fx);
    fx.show(c.copy == 4 ? 3 : 4);  // the other statement is the loaded copy

    recalc::recalc_copy_with(fx.f, c.copy, fx.recorder());

    EXPECT_EQ(fx.order, c.order);
    EXPECT_TRUE(fx.unselected.empty());
    const int form = fx.entry(c.copy).form;
    EXPECT_EQ(fx.s.store.current_form, form);
    EXPECT_EQ(fx.s.forms[form].loaded_copy, c.copy);
  }
}

TEST(Recalc, ComputeFormChoosesByTheCopysForm) {
  RecalcFixture fx;
  const Tree t = build_tree(fx);
  fx.set_line(0, kStatementLine, 777);
  fx.fill_statement(t.statement, {{0, "Rent", 12300}});
  fx.show(t.credit);

  recalc::compute_form(fx.f, t.statement);  // the statement posts with its own copy index
  EXPECT_EQ(fx.line_value(0, kStatementLine), 12300);

  const int w2 = model::create_copy_from_xref(fx.f, 26);
  fx.show(t.credit);
  recalc::compute_form(fx.f, w2);  // wage statements: the record only
  EXPECT_EQ(fx.s.records.active_form, 26);
}

TEST(Recalc, FeeTotalCountsEveryCopyInTheReturnAtItsFormsFee) {
  RecalcFixture fx;
  fx.options.fees[1] = 5000;
  fx.options.fees[5] = 1000;
  fx.options.fees[25] = 250;
  fx.options.fees[2] = 9900;  // not in this return
  fx.f.ret.fee = -1;
  recalc::refresh_fee_total(fx.f);
  EXPECT_EQ(fx.f.ret.fee, 0);  // no return in memory

  build_tree(fx);  // main return, attachment, credit (no fee), two statements
  recalc::refresh_fee_total(fx.f);
  EXPECT_EQ(fx.f.ret.fee, 5000 + 1000 + 2 * 250);
}

TEST(Recalc, GuardedLinesKeepTheirValue) {
  RecalcFixture fx;
  fx.start_return(3);
  const fields::Field line = fields::IT203::fed_othinc;
  for (const uint8_t flag : {uint8_t{0}, uint8_t{1}, uint8_t{127}, uint8_t{0x80}}) {
    SCOPED_TRACE(int{flag});
    fx.s.records.line_flags[3][static_cast<size_t>(line.index)] = flag;
    model::put(fx.f, 3, line, 5000);
    const int32_t now = recalc::store_unless_guarded(fx.f, 3, line, -250);
    const int32_t expected = flag == 0 ? -250 : 5000;
    EXPECT_EQ(now, expected);
    EXPECT_EQ(recalc::get32(fx.s.records.main.data() + line.offset), expected);
    EXPECT_EQ(recalc::guarded(fx.f, 3, line), flag != 0);
  }
}

TEST(Recalc, FieldsAreReadAndWrittenLittleEndianByTheirType) {
  uint8_t record[8] = {};
  recalc::put(record, fields::Field{0, 1, '$', 11}, -2);
  EXPECT_EQ(std::vector<uint8_t>(record, record + 6), std::vector<uint8_t>({0, 0xFE, 0xFF, 0xFF, 0xFF, 0}));
  recalc::put(record, fields::Field{0, 5, 'I', 3}, 0x1234);
  EXPECT_EQ(record[5], 0x34);
  EXPECT_EQ(record[6], 0x12);
  EXPECT_EQ(record[7], 0);
  recalc::put(record, fields::Field{0, 7, 'B', 1}, 'X');
  EXPECT_EQ(recalc::get(record, fields::Field{0, 1, '$', 11}), -2);
  EXPECT_EQ(recalc::get(record, fields::Field{0, 5, 'I', 3}), 0x1234);
  EXPECT_EQ(recalc::get(record, fields::Field{0, 7, 'B', 1}), 'X');
}

TEST(Recalc, SlotsAreNamedByTheirPositionInTheReturnDataArea) {
  RecalcFixture fx;
  struct Case {
    int position;
    const uint8_t* bytes;
  };
  for (const Case c : {Case{256, fx.f.ret.posting.data()}, Case{338, fx.f.ret.posting.data() + 82},
                       Case{600, fx.f.ret.posting.data() + 344}, Case{604, fx.f.ret.scratch.data()},
                       Case{688, fx.f.ret.scratch.data() + 84}}) {
    SCOPED_TRACE(c.position);
    recalc::write_slot(fx.f, c.position, 0x01020304);
    EXPECT_EQ(std::vector<uint8_t>(c.bytes, c.bytes + 4), std::vector<uint8_t>({4, 3, 2, 1}));
    EXPECT_EQ(recalc::read_slot(fx.f, c.position), 0x01020304);
  }
}

TEST(PostStatement, PostsTheTotalOfAllLinesToTheParentLine) {
  struct Case {
    char setting;
    int32_t posted;
  };
  for (const Case c : {Case{'N', 100150}, Case{'Y', 100200}}) {
    SCOPED_TRACE(c.setting);
    RecalcFixture fx;
    const Tree t = build_tree(fx);
    fx.options.whole_dollar = c.setting;
    fx.fill_statement(t.statement, {{0, "Rent", 100051}, {44, "Repairs", 99}});

    recalc::post_statement(fx.f, t.statement);

    EXPECT_EQ(fx.s.store.current_form, 25);
    EXPECT_EQ(fx.s.forms[25].loaded_copy, t.statement);
    EXPECT_EQ(fx.s.records.active_form, 25);
    EXPECT_EQ(recalc::get(fx.s.records.work.data(), STMT::total), 100150);  // the statement keeps its cents
    EXPECT_EQ(fx.line_value(0, kStatementLine), c.posted);
    EXPECT_EQ(fx.line_flag(1, kStatementLine), t.statement);
  }
}

TEST(PostStatement, ATotalPastTheRangeIsHeldToTheLargestAmountNotWrapped) {
  struct Case {
    const char* name;
    int32_t each;  // on all 45 lines
    int32_t total;
  };
  // 45 x 999,999.99 = 44,999,999.55, past 21,474,836.47: held there (the
  // 32-bit sum would wrap to 2,050,336.49); 45 x -999,999.99 likewise to
  // -21,474,836.48; 45 x 477,218.58 = 21,474,836.10 fits and stays exact.
  for (const Case c : {Case{"above", 99999999, INT32_MAX}, Case{"below", -99999999, INT32_MIN},
                       Case{"just inside", 47721858, 2147483610}}) {
    SCOPED_TRACE(c.name);
    RecalcFixture fx;
    const Tree t = build_tree(fx);
    std::vector<RecalcFixture::Line> lines;
    for (int line = 0; line < 45; ++line) lines.push_back({line, "Item", c.each});
    fx.fill_statement(t.statement, lines);

    recalc::post_statement(fx.f, t.statement);

    EXPECT_EQ(fx.statement_total(t.statement), c.total);
    EXPECT_EQ(fx.line_value(0, kStatementLine), c.total);
  }
}

TEST(PostStatement, PostsIntoTheLineOfASupportingCopy) {
  RecalcFixture fx;
  const Tree t = build_tree(fx);
  fx.fill_statement(t.under_credit, {{0, "Taxes paid", -4000}, {44, "", 1500}});
  recalc::post_statement(fx.f, t.under_credit);
  EXPECT_EQ(fx.line_value(t.credit, 1), -2500);
}

TEST(PostStatement, AStatementUnderAStatementPostsItsExactCents) {
  RecalcFixture fx;
  const Tree t = build_tree(fx);
  fx.options.whole_dollar = 'Y';
  const int inner = model::attach_copy(fx.f, 25, t.statement, STMT::amount1.index);
  ASSERT_GT(inner, 0);
  fx.fill_statement(inner, {{0, "Interest", 151}});

  recalc::post_statement(fx.f, inner);
  fx.show(t.statement);
  EXPECT_EQ(recalc::get(fx.s.records.work.data(), STMT::amount1), 151);

  recalc::post_statement(fx.f, t.statement);
  EXPECT_EQ(fx.statement_total(t.statement), 151);
  EXPECT_EQ(fx.line_value(0, kStatementLine), 200);
}

TEST(PostStatement, AnEmptyStatementPostsNothingAndADescriptionAloneMakesItNonEmpty) {
  struct Case {
    const char* name;
    std::vector<RecalcFixture::Line> lines;
    int32_t parent_after;
  };
  for (const Case& c : {Case{"blank", {}, 12345}, Case{"blank description, no amount", {{0, "", 0}}, 12345},
                        Case{"description only", {{44, "See attached", 0}}, 0},
                        Case{"amounts cancel", {{0, "", 500}, {44, "", -500}}, 0}}) {
    SCOPED_TRACE(c.name);
    RecalcFixture fx;
    const Tree t = build_tree(fx);
    fx.set_line(0, kStatementLine, 12345);
    fx.fill_statement(t.statement, c.lines);

    recalc::post_statement(fx.f, t.statement);

    EXPECT_EQ(fx.statement_total(t.statement), 0);
    EXPECT_EQ(fx.line_value(0, kStatementLine), c.parent_after);
  }
}

// The described lines of the nonresident return, with the amount line whose
// flag says a statement is attached.
constexpr recalc::DescribedLine kOtherIncome{fields::IT203::othincdesc, fields::IT203::fed_othinc, "othincdesc", false};
constexpr recalc::DescribedLine kAdjustments{fields::IT203::nr_fedadjdesc, fields::IT203::fed_adjustments,
                                             "nr_fedadjdesc", true};
constexpr recalc::DescribedLine kAdditions{fields::IT203::nr_othadddesc, fields::IT203::fed_othadd, "nr_othadddesc",
                                           true};

void run_see_statement(RecalcFixture& fx, const recalc::DescribedLine& d, bool attached, const std::string& held) {
  fx.start_return(3);
  fx.s.records.line_flags[3][static_cast<size_t>(d.amount.index)] = attached ? 5 : 0;
  recalc::put_text(fx.s.records.main.data(), d.description, held);
  recalc::see_statement_rule(fx.f, 3, d);
}

TEST(Recalc, SeeStatementNamesTheStatementWhileOneIsAttached) {
  struct Case {
    const char* name;
    const recalc::DescribedLine& line;
    bool attached;
    std::string held;
    std::string after;
  };
  for (const Case& c : {
           Case{"attached, wide", kAdditions, true, "Lottery", "See Statement"},
           Case{"attached, narrow", kAdjustments, true, "IRA", "See Stmt"},
           Case{"attached, other income", kOtherIncome, true, "", "See Statement"},
           Case{"detached", kAdditions, false, "See Statement", ""},
           Case{"detached, narrow", kAdjustments, false, "See Stmt", ""},
           Case{"detached, anything that begins so", kAdditions, false, "See Stmts of 1993", ""},
           Case{"detached, typed text", kAdditions, false, "Seen", "Seen"},
           Case{"detached, other income keeps it", kOtherIncome, false, "See Statement", "See Statement"},
       }) {
    SCOPED_TRACE(c.name);
    RecalcFixture fx;
    run_see_statement(fx, c.line, c.attached, c.held);
    std::string expected = c.after;
    expected.resize(c.line.description.width, ' ');
    EXPECT_EQ(recalc::text(fx.s.records.main.data(), c.line.description), expected);
  }
}

// An attached line whose description ends early.
void short_description() {
  RecalcFixture fx;
  fx.start_return(3);
  fx.s.records.line_flags[3][static_cast<size_t>(kAdditions.amount.index)] = 5;
  recalc::put_text(fx.s.records.main.data(), kAdditions.description, "");
  fx.s.records.main[static_cast<size_t>(kAdditions.description.offset + 4)] = 0;
  recalc::see_statement_rule(fx.f, 3, kAdditions);
}

// An attached line too narrow for "See Stmt".
void narrow_description() {
  RecalcFixture fx;
  const fields::Field seven{kAdjustments.description.index, kAdjustments.description.offset, 'A', 7};
  run_see_statement(fx, recalc::DescribedLine{seven, kAdjustments.amount, "nr_fedadjdesc", true}, true, "");
}

TEST(Recalc, SeeStatementStopsOnADescriptionItCannotFill) {
  const ChildTempDirs child_dirs;  // the children's fixtures are not cleaned up by them
  const std::string tail = ", file NYrecalc, line [0-9]+\nabnormal program termination\n";
  const auto as_the_program = [](void (*body)()) {
    shell::stop_on_consistency_check([body] {
      body();
      return 0;
    });
  };
  EXPECT_EXIT(as_the_program(short_description), ::testing::ExitedWithCode(shell::kAbnormalTermination),
              "Assertion failed: strlen \\(fNY201.nr_othadddesc\\) EQ sizeof \\(fNY201.nr_othadddesc\\) - 1" + tail);
  EXPECT_EXIT(as_the_program(narrow_description), ::testing::ExitedWithCode(shell::kAbnormalTermination),
              "Assertion failed: SEE_STMT field too small" + tail);
}

}  // namespace
}  // namespace ny94::test
