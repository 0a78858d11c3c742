// The records of the amended resident return, the itemized deduction
// limitation worksheet, the statement form and the wage statements, as the
// computations, the import and the statement printing address them: checked
// in the generated field constants and in the delivered screen file, read
// back through the program's own loader.
#include <gtest/gtest.h>

#include "support/delivered_screens.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "ny94/fields.h"
#include "platform/headless_console.h"
#include "platform/machine.h"
#include "screen/formtable.h"
#include "screen/menu.h"
#include "screen/screenfile.h"
#include "screen/ui.h"
#include "screen/video.h"

namespace ny94 {
namespace {

// The base supplies load, which brings in a form and hands back its field list, and offset_of,
// which gives a loaded field's place in the record.
struct Program : test::DeliveredScreens {
  char char_at(int row, int column) const { return platform::row_text(machine.video, row, column, column)[0]; }
};

// Bytes a value of the type takes in its record.
int record_bytes(char type, int width) {
  // Text takes one byte more than its width, so a field of 20 characters takes 21. Width matters
  // for this type alone; the other types have fixed sizes, and a letter not named here counts as
  // four bytes.
  if (type == 'A') return width + 1;
  if (type == 'B' || type == 'Y') return 1;
  return type == 'I' ? 2 : 4;
}

// One line of a record as the computations name it.
struct Member {
  fields::Field field;
  // The expected place in the record, written as a number so that it does not depend on the
  // generated constant it is compared with.
  int offset;
  char type;
  int bytes;
  // True for a line the program fills in, which the loaded field must show by being protected;
  // false for one that can be typed into.
  bool computed;
  // Number of the form the field links to, 25 for the statement form; 0 means the field must have
  // no link.
  int link = 0;
  // The code expected on the field, such as "SSN", or the line label when the field links to a
  // statement. Null means that no code is expected.
  const char* code = nullptr;
};

// Checks one field twice: first the generated constant against the expected numbers, then the
// loaded field found at the constant's index against the same numbers. The form that owns the
// field must already be loaded in p, or the index would pick a field of another form.
void expect_member(const Program& p, const Member& m) {
  SCOPED_TRACE("offset " + std::to_string(m.offset));
  EXPECT_EQ(m.field.offset, m.offset);
  EXPECT_EQ(m.field.type, m.type);
  // For text this also fixes the width: 21 bytes mean 20 characters. For the other types the width
  // is checked only by comparing the constant with the loaded field below.
  EXPECT_EQ(record_bytes(m.field.type, m.field.width), m.bytes);
  const auto& fields = p.s.store.forms.fields;
  // The cast turns a negative index into a huge one, so it fails here too. A failed assertion
  // leaves only this function, and the caller goes on with its next member.
  ASSERT_LT(static_cast<size_t>(m.field.index), fields.size());
  const screen::FieldDesc& d = fields[static_cast<size_t>(m.field.index)];
  EXPECT_EQ(screen::type_letter(d.type), m.type);
  EXPECT_EQ(d.width, m.field.width);
  EXPECT_EQ(p.offset_of(d), m.offset);
  EXPECT_EQ(d.is_protected(), m.computed);
  EXPECT_EQ(d.linked_form, m.link);
  // A field without a code is compared as an empty string, so a code that appears where none is
  // expected fails as well.
  EXPECT_EQ(d.has_code ? d.code : std::string(), m.code ? std::string(m.code) : std::string());
}

TEST(FormsAmendedRecords, SizesOfTheFourRecords) {
  struct Size {
    int form, bytes, generated;
  };
  // Form 25 gives its size as a plain number in both places, so for it only the loader's table is
  // really tested. The number agrees with the statement layout: the last amount starts at 1658 and
  // takes four bytes, ending at 1662.
  for (const Size z : {Size{6, 3004, fields::IT201X::kRecordSize}, Size{24, 56, fields::ITEMLIM::kRecordSize},
                       Size{26, 2556, fields::W2::kRecordSize}, Size{25, 1662, 1662}}) {
    EXPECT_EQ(screen::kRecordSizes[z.form], z.bytes) << z.form;
    EXPECT_EQ(z.generated, z.bytes) << z.form;
  }
}

TEST(FormsAmendedIT201X, HeaderAndSinglePaymentLines) {
  namespace X = fields::IT201X;
  Program p;
  p.load(6);
  // Neighbours can be checked against each other: yname starts at 21 and takes 21 bytes, so lname
  // starts at 42. The five chg_amount lines lie 26 bytes apart, from 798 to 902, and chg_total
  // follows the last at 906. The list names only part of the record; the lines with three columns
  // are checked in the next test.
  const Member members[] = {
      {X::fill_reported, 0, 'B', 1, false, 0, "X"},  {X::fill_correct, 1, 'B', 1, false, 0, "X"},
      {X::fill_header, 2, 'B', 1, false, 0, "X"},    {X::yname, 21, 'A', 21, false},
      {X::lname, 42, 'A', 21, false},                {X::yssn, 63, 'A', 12, false, 0, "SSN"},
      {X::sname, 75, 'A', 21, false},                {X::slname, 96, 'A', 21, false},
      {X::sssn, 117, 'A', 12, false, 0, "SSN"},      {X::addr, 129, 'A', 36, false},
      {X::city, 165, 'A', 26, false},                {X::state, 191, 'A', 3, false, 0, "ST"},
      {X::zip, 194, 'A', 11, false},                 {X::status, 205, 'B', 1, false, 0, "1-5"},
      {X::dependent, 206, 'Y', 1, false},            {X::itemize, 221, 'Y', 1, false},
      {X::household, 222, 'I', 2, false},            {X::std_box, 260, 'B', 1, false, 0, "X"},
      {X::itm_box, 261, 'B', 1, false, 0, "X"},      {X::a_contributions, 508, 'X', 4, false},
      {X::c_contributions, 512, 'X', 4, true},       {X::rpt_age65, 540, 'B', 1, false, 0, "X"},
      {X::paid_original, 602, '$', 4, false, 25, "33"}, {X::total_payments, 606, '$', 4, true},
      {X::refund_original, 610, '$', 4, false},      {X::net_payments, 614, '$', 4, true},
      {X::overpayment, 618, '$', 4, true},           {X::amount_owed, 622, '$', 4, true},
      {X::chg_amount1, 798, '$', 4, false},          {X::chg_amount2, 824, '$', 4, false},
      {X::chg_amount3, 850, '$', 4, false},          {X::chg_amount4, 876, '$', 4, false},
      {X::chg_amount5, 902, '$', 4, false},          {X::chg_total, 906, '$', 4, true},
      {X::itc_available, 926, '$', 4, false},        {X::itc_used, 930, '$', 4, false},
      {X::itc_unused, 934, '$', 4, true},            {X::itc_carry_1993, 938, '$', 4, false},
      {X::itc_carry_earlier, 942, '$', 4, false},    {X::itc_carryover, 946, '$', 4, true},
  };
  for (const Member& m : members) expect_member(p, m);
}

// Every line with columns A, B and C: B is always C - A, so it is computed;
// A and C are computed on the lines the return totals, entered (or filled
// from the return) on the others.
TEST(FormsAmendedIT201X, LinesWithThreeColumns) {
  namespace X = fields::IT201X;
  struct Line {
    fields::Field a, b, c;
    // Offset of column A; those of B and C are worked out from it in the loop.
    int offset;
    // Applies to columns A and C only, as B is expected to be protected on every line.
    bool computed;
    const char* c_label;  // the column C line that takes a statement
    char type = '$';
  };
  // A line of three amounts takes 12 bytes, so 224 is followed by 236 and 248. The breaks in that
  // rhythm are other fields: std_box and itm_box at 260 and 261 push the deduction line to 262,
  // and the two contribution amounts at 508 and 512 push the total tax to 516. The dependents are
  // two-byte counts, so their line takes 6 bytes, from 286 to 292.
  const Line lines[] = {
      {X::a_fedagi, X::b_fedagi, X::c_fedagi, 224, false, nullptr},
      {X::a_mods, X::b_mods, X::c_mods, 236, false, "2"},
      {X::a_nyagi, X::b_nyagi, X::c_nyagi, 248, true, nullptr},
      {X::a_deduction, X::b_deduction, X::c_deduction, 262, false, nullptr},
      {X::a_balance, X::b_balance, X::c_balance, 274, true, nullptr},
      {X::a_dependents, X::b_dependents, X::c_dependents, 286, false, nullptr, 'I'},
      {X::a_taxable, X::b_taxable, X::c_taxable, 292, true, nullptr},
      {X::a_state_tax, X::b_state_tax, X::c_state_tax, 304, false, nullptr},
      {X::a_care_credit, X::b_care_credit, X::c_care_credit, 316, false, nullptr},
      {X::a_less_care, X::b_less_care, X::c_less_care, 328, true, nullptr},
      {X::a_household_credit, X::b_household_credit, X::c_household_credit, 340, false, nullptr},
      {X::a_less_household, X::b_less_household, X::c_less_household, 352, true, nullptr},
      {X::a_other_credits, X::b_other_credits, X::c_other_credits, 364, false, "13"},
      {X::a_less_credits, X::b_less_credits, X::c_less_credits, 376, true, nullptr},
      {X::a_other_taxes, X::b_other_taxes, X::c_other_taxes, 388, false, "15"},
      {X::a_net_state_tax, X::b_net_state_tax, X::c_net_state_tax, 400, true, nullptr},
      {X::a_city_tax, X::b_city_tax, X::c_city_tax, 412, false, nullptr},
      {X::a_city_credits, X::b_city_credits, X::c_city_credits, 424, false, nullptr},
      {X::a_net_city_tax, X::b_net_city_tax, X::c_net_city_tax, 436, true, nullptr},
      {X::a_nyc_earnings_tax, X::b_nyc_earnings_tax, X::c_nyc_earnings_tax, 448, false, nullptr},
      {X::a_other_city_taxes, X::b_other_city_taxes, X::c_other_city_taxes, 460, false, "21"},
      {X::a_yonkers_surcharge, X::b_yonkers_surcharge, X::c_yonkers_surcharge, 472, false, nullptr},
      {X::a_yonkers_earnings_tax, X::b_yonkers_earnings_tax, X::c_yonkers_earnings_tax, 484, false, nullptr},
      {X::a_yonkers_partyear, X::b_yonkers_partyear, X::c_yonkers_partyear, 496, false, nullptr},
      {X::a_total_tax, X::b_total_tax, X::c_total_tax, 516, true, nullptr},
      {X::a_eic, X::b_eic, X::c_eic, 528, false, nullptr},
      {X::a_rpt_credit, X::b_rpt_credit, X::c_rpt_credit, 542, false, nullptr},
      {X::a_state_withheld, X::b_state_withheld, X::c_state_withheld, 554, false, "29"},
      {X::a_city_withheld, X::b_city_withheld, X::c_city_withheld, 566, false, "30"},
      {X::a_yonkers_withheld, X::b_yonkers_withheld, X::c_yonkers_withheld, 578, false, "31"},
      {X::a_estimated, X::b_estimated, X::c_estimated, 590, false, "32"},
  };
  Program p;
  p.load(6);
  for (const Line& l : lines) {
    // The columns lie side by side, one value apart: a_mods is at 236, b_mods at 240 and c_mods at
    // 244, while the dependents are at 286, 288 and 290.
    const int step = l.type == 'I' ? 2 : 4;
    const int bytes = record_bytes(l.type, 0);
    // Link and code are left at their defaults for columns A and B, so this also checks that
    // neither of them takes a statement.
    expect_member(p, {l.a, l.offset, l.type, bytes, l.computed});
    expect_member(p, {l.b, l.offset + step, l.type, bytes, true});
    // Only column C may link to form 25, and then its code is the line's label. Lines without a
    // label must have neither link nor code.
    expect_member(p, {l.c, l.offset + 2 * step, l.type, bytes, l.computed, l.c_label ? 25 : 0, l.c_label});
  }
}

TEST(FormsAmendedItemLimit, TwoBlocksOfSevenLines) {
  namespace L = fields::ITEMLIM;
  struct Row {
    fields::Field field;
    // The index is the field's position on the form. It is checked separately because
    // expect_member only uses it to find the loaded field and would not notice two fields trading
    // places together with their constants.
    int index, offset;
    bool computed;
    const char* label;  // lines that take a statement
  };
  // The federal import writes fields 0 and 3: the itemized deductions and
  // the limitation amount of the return block.
  const Row rows[] = {
      {L::itemized, 0, 0, false, "1A"},          {L::income_taxes, 1, 4, false, "2A"},
      {L::other_deductions, 2, 8, true, nullptr}, {L::limitation, 3, 12, false, nullptr},
      {L::eighty_percent, 4, 16, true, nullptr}, {L::excess, 5, 20, true, nullptr},
      {L::subtraction, 6, 24, true, nullptr},    {L::city_itemized, 7, 28, false, "1B"},
      {L::city_income_taxes, 8, 32, false, "2B"}, {L::city_other_deductions, 9, 36, true, nullptr},
      {L::city_limitation, 10, 40, false, nullptr}, {L::city_eighty_percent, 11, 44, true, nullptr},
      {L::city_excess, 12, 48, true, nullptr},   {L::city_subtraction, 13, 52, true, nullptr},
  };
  Program p;
  // The table must cover the whole form, so a field added to the screen fails here until it gets a
  // row. Fourteen amounts of four bytes make the 56 bytes of the record. The city block repeats
  // the return block 7 fields and 28 bytes further on.
  EXPECT_EQ(p.load(24).size(), std::size(rows));
  for (const Row& r : rows) {
    EXPECT_EQ(r.field.index, r.index) << r.offset;
    expect_member(p, {r.field, r.offset, '$', 4, r.computed, r.label ? 25 : 0, r.label});
  }
}

// Three pages, each with the heading, total and title bound again, then its
// fifteen lines of a description and an amount.
TEST(FormsAmendedStatement, NinetyNineFieldsOnTheStatementRecord) {
  namespace S = fields::STMT;
  Program p;
  const auto& fields = p.load(25);
  // Each page has 3 head fields and 15 pairs, 33 fields, which makes 99 on three pages. Both
  // counts are asserted because the loop below indexes the list without a bounds check.
  ASSERT_EQ(S::kFieldCount, 99);
  ASSERT_EQ(fields.size(), 99u);
  EXPECT_EQ(p.s.forms[25].pages, 3);

  // The heading is built and the total added up by the program; the
  // preparer types only the title.
  struct Head {
    fields::Field field;
    int index, offset;
    char type;
    int bytes;
    bool computed;
  };
  // The head fields of pages 2 and 3 have their own indexes, 33 fields apart, but the same offsets
  // as on page 1, so all three pages show one stored value. Heading, total and title take 42 + 4 +
  // 41 = 87 bytes, which is where the descriptions begin.
  for (const Head& h : {Head{S::heading, 0, 0, 'A', 42, true}, Head{S::total, 1, 42, '$', 4, true},
                        Head{S::title, 2, 46, 'A', 41, false}, Head{S::heading2, 33, 0, 'A', 42, true},
                        Head{S::total2, 34, 42, '$', 4, true}, Head{S::title2, 35, 46, 'A', 41, false},
                        Head{S::heading3, 66, 0, 'A', 42, true}, Head{S::total3, 67, 42, '$', 4, true},
                        Head{S::title3, 68, 46, 'A', 41, false}}) {
    EXPECT_EQ(h.field.index, h.index);
    expect_member(p, {h.field, h.offset, h.type, h.bytes, h.computed});
  }
  for (int line = 0; line < 45; ++line) {
    SCOPED_TRACE("line " + std::to_string(line));
    const int description = 2 * line + 3 + 3 * (line / 15);
    const screen::FieldDesc& d = fields[static_cast<size_t>(description)];
    const screen::FieldDesc& a = fields[static_cast<size_t>(description + 1)];
    EXPECT_EQ(screen::type_letter(d.type), 'A');
    EXPECT_EQ(d.width, 30);
    // On the screen a description and its amount are neighbours, but in the record all 45
    // descriptions come first. They take 31 bytes each, and 87 + 45 * 31 = 1482 is where the
    // amounts start.
    EXPECT_EQ(p.offset_of(d), 87 + 31 * line);
    EXPECT_FALSE(d.is_protected());
    EXPECT_EQ(screen::type_letter(a.type), '$');
    EXPECT_EQ(p.offset_of(a), 1482 + 4 * line);
    EXPECT_FALSE(a.is_protected());
    // A line of a statement can carry a statement of its own, labelled with
    // the line's number.
    EXPECT_EQ(a.linked_form, 25);
    EXPECT_EQ(a.code, std::to_string(line + 1));
  }
  // The loop works from the loaded fields alone; these lines tie the generated constants to the
  // same layout at both ends: 1482 + 4 * 44 = 1658.
  EXPECT_EQ(S::description1.offset, 87);
  EXPECT_EQ(S::amount45.index, 98);
  EXPECT_EQ(S::amount45.offset, 1658);
}

// Eighteen statements of the same fourteen boxes, one after the other.
TEST(FormsAmendedWageStatements, EighteenStatementsOfOneLayout) {
  namespace W = fields::W2;
  Program p;
  const auto& fields = p.load(26);
  constexpr int kStatements = 18;
  constexpr int kBoxes = 14;
  // The division leaves no remainder: 2556 / 18 = 142 bytes for each statement.
  constexpr int kBytes = 2556 / kStatements;
  ASSERT_EQ(fields.size(), static_cast<size_t>(kStatements * kBoxes));
  // The codes are spelled out for the first statement only; the loop below carries them to the
  // other 17 by comparing each box with its counterpart.
  EXPECT_EQ(fields[static_cast<size_t>(W::w1_owner.index)].code, "EE");
  EXPECT_EQ(fields[static_cast<size_t>(W::w1_ein.index)].code, "EID");
  EXPECT_EQ(fields[static_cast<size_t>(W::w1_state.index)].code, "ST");
  // The last amount must end exactly where the record does, with no bytes left over.
  EXPECT_EQ(W::w18_local_tax.offset + 4, 2556);
  // Statement 0 is the model, so the comparison starts at 1. The last one, n = 17, begins at field
  // 238 and its boxes lie 2414 bytes after those of the first.
  for (int n = 1; n < kStatements; ++n) {
    for (int k = 0; k < kBoxes; ++k) {
      SCOPED_TRACE("statement " + std::to_string(n + 1) + " box " + std::to_string(k));
      const screen::FieldDesc& first = fields[static_cast<size_t>(k)];
      const screen::FieldDesc& f = fields[static_cast<size_t>(n * kBoxes + k)];
      EXPECT_EQ(f.type, first.type);
      EXPECT_EQ(f.width, first.width);
      EXPECT_EQ(f.code, first.code);
      EXPECT_EQ(f.linked_form, 0);
      EXPECT_EQ(p.offset_of(f), p.offset_of(first) + n * kBytes);
    }
  }
}

}  // namespace
}  // namespace ny94
