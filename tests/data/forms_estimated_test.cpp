// The estimated tax worksheet, the underpayment penalty, the extension, the
// estimated payments and the high-income tax worksheet: every field as the
// computations read and write it, in the generated constants and in the
// delivered screen file read back by the program's own loader.
#include <gtest/gtest.h>

#include "support/delivered_screens.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ny94/fields.h"
#include "platform/headless_console.h"
#include "platform/machine.h"
#include "screen/formtable.h"
#include "screen/packed.h"
#include "screen/screenfile.h"
#include "screen/ui.h"

namespace ny94 {
namespace {

// Each test builds its own Program as a plain local, so loaded screens are not shared between
// tests. The session s, the catalogue result and offset_of() come from the DeliveredScreens base;
// this struct adds loading by form number and access to the loaded fields.
struct Program : test::DeliveredScreens {
  // Both results must be exactly 1. The catalogue is tested first, so load_screen is not called
  // when the catalogue is in another state, and the caller's ASSERT_TRUE then stops the test
  // before it reads any field.
  bool load(int form) { return catalogue == 1 && screen::load_screen(s, form) == 1; }
  // Returns a reference to the store's own vector, not a copy, so it shows the form loaded last. A
  // test that loads several forms with one Program must load first and then index, as the loops
  // below do.
  const std::vector<screen::FieldDesc>& fields() const { return s.store.forms.fields; }
  // The character the page shows at (row, column) from its texts, blank if none.
  char text_at(int form, int field, int row, int column) const {
    for (int page = 1; page <= s.forms[form].pages; ++page) {
      const screen::PageRange r = screen::page_range(s, form, page);
      if (field < r.first_field || field >= r.end_field) continue;
      for (int i = r.first_line; i < r.end_line; ++i) {
        const screen::TextLine& line = s.store.forms.lines[static_cast<size_t>(i)];
        const std::string text = screen::expand_text(s.store.forms.line_text(line));
        const int at = column - line.column;
        if (line.row() == row && at >= 0 && at < static_cast<int>(text.size())) {
          return text[static_cast<size_t>(at)];
        }
      }
    }
    return ' ';
  }
};

// How the program fills a line: typed by the preparer, computed (protected,
// marked "C"), or computed but open to the preparer's figure (a stop, marked
// "C" so that F9 can keep a typed figure): computed under some answers and
// typed otherwise, or guarded by its line flag.
enum class Line { kTyped, kComputed, kBoth };
// One-letter names keep the tables below to one row per field. Only C changes what is checked,
// because check_form compares protection with C alone. T and B both mean an unprotected field, so
// swapping one for the other in a row records a different intent but fails no test here.
constexpr Line T = Line::kTyped, C = Line::kComputed, B = Line::kBoth;

// One expected row, with the same facts stated twice: field is the generated constant the
// computations use, while index, offset and type are written out by hand. Checking both against
// the loaded screen means that regenerating the constants from a changed screen cannot pass
// unnoticed; the hand-written figures must be changed too.
struct Member {
  fields::Field field;
  // index is the zero-based position in the loaded form's field list, and offset is the byte
  // position in the form's record. Inserting a field therefore shifts the index and usually the
  // offset of the rows after it.
  int index, offset;
  char type;
  int width;  // 0: an amount or count, whose display width is the screen's
  Line line;
  // The form number that the field links to, or 0 for none. In the tables below the only nonzero
  // value is 25.
  int link;
  // nullptr means that the loaded field must have no code at all, which is a different expectation
  // from an empty one.
  const char* code;  // nullptr: none
};

// Compares three sources for each row: the literal figures, the generated constant and the field
// read from the delivered screen. Only listed rows are visited, so an extra field in the screen
// goes unnoticed here; for form 13 the field count test further down covers that.
void check_form(int form, const std::vector<Member>& table) {
  Program p;
  // A fatal assertion returns from this helper, not from the calling test. That is enough because
  // each layout test makes this one call and nothing after it.
  ASSERT_TRUE(p.load(form));
  const auto& fields = p.fields();
  for (const Member& m : table) {
    // The tables run to 89 rows, so the trace puts the form and field number on each failure;
    // without it a message would show only the two differing values.
    SCOPED_TRACE("form " + std::to_string(form) + " field " + std::to_string(m.index));
    EXPECT_EQ(m.field.index, m.index);
    EXPECT_EQ(m.field.offset, m.offset);
    EXPECT_EQ(m.field.type, m.type);
    // A width of 0 skips only the comparison with the literal. The generated width is still
    // compared with the delivered one below, so an amount whose width differs between the two
    // fails even though its row gives no figure.
    if (m.width != 0) {
      EXPECT_EQ(m.field.width, m.width);
    }
    // This has to stay fatal and ahead of the indexing, since operator[] does no range check. If
    // the screen has too few fields, the remaining rows of the table are not examined.
    ASSERT_LT(static_cast<size_t>(m.index), fields.size());
    const screen::FieldDesc& f = fields[static_cast<size_t>(m.index)];
    EXPECT_EQ(screen::type_letter(f.type), m.type);
    EXPECT_EQ(f.width, m.field.width);
    // The loaded field's own offset is compared with the literal, and the constant's offset was
    // compared with the same literal above, so the computation and the screen agree on where the
    // value lies.
    EXPECT_EQ(p.offset_of(f), m.offset);
    // An equality rather than a one-way test: a C row must be protected, and a T or B row must not
    // be. Changing a computed line into one the preparer may override means changing its row from
    // C to B.
    EXPECT_EQ(f.is_protected(), m.line == C);
    EXPECT_EQ(f.linked_form, m.link);
    EXPECT_EQ(f.has_code, m.code != nullptr);
    // The guard is needed because comparing a string with a null const char* is undefined. The
    // line above has already checked that a row without a code matches a field without one.
    if (m.code != nullptr) {
      EXPECT_EQ(f.code, m.code);
    }
  }
}

// Five of the seven lines link to form 25, and their codes run one ahead of the index: payment1 is
// field 1 with code "2". The extension payment has neither link nor code but stays open to the
// preparer, and only the total is protected.
TEST(FormsEstimatedLayout, EstimatedPayments) {
  namespace F = fields::ESTPAY;
  // The number must belong to the namespace aliased as F, here 22 for ESTPAY. An amount takes four
  // bytes, so the offsets run 0, 4, 8 up to 24.
  check_form(22, {
                     {F::credited_1993, 0, 0, '$', 0, T, 25, "1"},
                     {F::payment1, 1, 4, '$', 0, T, 25, "2"},
                     {F::payment2, 2, 8, '$', 0, T, 25, "3"},
                     {F::payment3, 3, 12, '$', 0, T, 25, "4"},
                     {F::payment4, 4, 16, '$', 0, T, 25, "5"},
                     {F::extension_payment, 5, 20, '$', 0, B, 0, nullptr},
                     {F::total, 6, 24, '$', 0, C, 0, nullptr},
                 });
}

// A code does not imply a link: the two boxes the preparer marks have code "X" and link 0, while
// the other two boxes are computed and have no code. Only the payments line links to form 25.
TEST(FormsEstimatedLayout, Extension) {
  namespace F = fields::IT370;
  // Text occupies one byte more than its width: the 17-character fiscal year starts at 0 and the
  // next field at 18. The four one-byte boxes fill 18 to 21, and the amounts follow from 22.
  check_form(16, {
                     {F::fiscal_year, 0, 0, 'A', 17, T, 0, nullptr},
                     {F::it201_box, 1, 18, 'B', 1, C, 0, nullptr},
                     {F::it203_box, 2, 19, 'B', 1, C, 0, nullptr},
                     {F::it200_box, 3, 20, 'B', 1, T, 0, "X"},
                     {F::joint_box, 4, 21, 'B', 1, T, 0, "X"},
                     {F::state_tax, 5, 22, '$', 0, B, 0, nullptr},
                     {F::city_tax, 6, 26, '$', 0, B, 0, nullptr},
                     {F::yonkers_tax, 7, 30, '$', 0, B, 0, nullptr},
                     {F::total_tax, 8, 34, '$', 0, C, 0, nullptr},
                     {F::payments, 9, 38, '$', 0, B, 25, "5"},
                     {F::balance_due, 10, 42, '$', 0, C, 0, nullptr},
                 });
}

// All twelve lines are computed, so each must be protected and have no link or code. The preparer
// has no stop on this form.
TEST(FormsEstimatedLayout, HighIncomeWorksheet) {
  namespace F = fields::TAXCOMP;
  // Numbers start on even offsets. The fraction is text of width 10 at 24, taking 11 bytes up to
  // 35, so recapture starts at 36. The ratio is an integer, not an amount.
  check_form(23, {
                     {F::agi, 0, 0, '$', 0, C, 0, nullptr},
                     {F::taxable_income, 1, 4, '$', 0, C, 0, nullptr},
                     {F::flat_tax, 2, 8, '$', 0, C, 0, nullptr},
                     {F::schedule_tax, 3, 12, '$', 0, C, 0, nullptr},
                     {F::difference, 4, 16, '$', 0, C, 0, nullptr},
                     {F::excess, 5, 20, '$', 0, C, 0, nullptr},
                     {F::fraction, 6, 24, 'A', 10, C, 0, nullptr},
                     {F::recapture, 7, 36, '$', 0, C, 0, nullptr},
                     {F::tax, 8, 40, '$', 0, C, 0, nullptr},
                     {F::taxable_income_high, 9, 44, '$', 0, C, 0, nullptr},
                     {F::flat_tax_high, 10, 48, '$', 0, C, 0, nullptr},
                     {F::ratio, 11, 52, 'I', 0, C, 0, nullptr},
                 });
}

// No line here links to a statement. "DT1" marks the five dates the preparer types and "MDY" the
// seven that the program can fill but leaves open. Periods 2 and 3 have two dated parts, a and b,
// each with its own days and factor, plus a combined factor; periods 1 and 4 have one part.
TEST(FormsEstimatedLayout, UnderpaymentPenalty) {
  namespace F = fields::IT21059;
  // Padding depends on the type that follows. Three one-byte answers end at 2 and the first amount
  // starts at 4, skipping byte 3. An 8-character date at 28 takes nine bytes, and the next amount
  // moves from 37 to 38. The text field end1 may start at the odd offset 269, directly after the
  // one-byte waiver at 268.
  check_form(13, {
                     {F::equal_withholding, 0, 0, 'Y', 1, T, 0, nullptr},
                     {F::equal_installments, 1, 1, 'Y', 1, T, 0, nullptr},
                     {F::short_method, 2, 2, 'Y', 1, T, 0, nullptr},
                     {F::withheld_q1, 3, 4, '$', 0, B, 0, nullptr},
                     {F::withheld_q2, 4, 8, '$', 0, B, 0, nullptr},
                     {F::withheld_q3, 5, 12, '$', 0, B, 0, nullptr},
                     {F::withheld_q4, 6, 16, '$', 0, C, 0, nullptr},
                     {F::paid_april, 7, 20, '$', 0, T, 0, nullptr},
                     {F::payment1, 8, 24, '$', 0, T, 0, nullptr},
                     {F::payment1_date, 9, 28, 'A', 8, T, 0, "DT1"},
                     {F::payment2, 10, 38, '$', 0, T, 0, nullptr},
                     {F::payment2_date, 11, 42, 'A', 8, T, 0, "DT1"},
                     {F::payment3, 12, 52, '$', 0, T, 0, nullptr},
                     {F::payment3_date, 13, 56, 'A', 8, T, 0, "DT1"},
                     {F::payment4, 14, 66, '$', 0, T, 0, nullptr},
                     {F::payment4_date, 15, 70, 'A', 8, T, 0, "DT1"},
                     {F::balance_paid, 16, 80, '$', 0, B, 0, nullptr},
                     {F::balance_date, 17, 84, 'A', 8, T, 0, "DT1"},
                     {F::total_tax, 18, 94, '$', 0, C, 0, nullptr},
                     {F::earned_income_credit, 19, 98, '$', 0, C, 0, nullptr},
                     {F::property_tax_credit, 20, 102, '$', 0, C, 0, nullptr},
                     {F::credits, 21, 106, '$', 0, C, 0, nullptr},
                     {F::net_tax, 22, 110, '$', 0, C, 0, nullptr},
                     {F::ninety_percent, 23, 114, '$', 0, C, 0, nullptr},
                     {F::withheld, 24, 118, '$', 0, C, 0, nullptr},
                     {F::net_after_withholding, 25, 122, '$', 0, C, 0, nullptr},
                     {F::prior_year_tax, 26, 126, '$', 0, T, 0, nullptr},
                     {F::required_payment, 27, 130, '$', 0, C, 0, nullptr},
                     {F::short_withheld, 28, 134, '$', 0, C, 0, nullptr},
                     {F::short_payments, 29, 138, '$', 0, C, 0, nullptr},
                     {F::short_total, 30, 142, '$', 0, C, 0, nullptr},
                     {F::short_underpayment, 31, 146, '$', 0, C, 0, nullptr},
                     {F::short_charge, 32, 150, '$', 0, C, 0, nullptr},
                     {F::short_date, 33, 154, 'A', 8, B, 0, "MDY"},
                     {F::short_reduction, 34, 164, '$', 0, C, 0, nullptr},
                     {F::short_penalty, 35, 168, '$', 0, C, 0, nullptr},
                     {F::required1, 36, 172, '$', 0, B, 0, nullptr},
                     {F::required2, 37, 176, '$', 0, B, 0, nullptr},
                     {F::required3, 38, 180, '$', 0, B, 0, nullptr},
                     {F::required4, 39, 184, '$', 0, C, 0, nullptr},
                     {F::paid1, 40, 188, '$', 0, C, 0, nullptr},
                     {F::paid2, 41, 192, '$', 0, C, 0, nullptr},
                     {F::paid3, 42, 196, '$', 0, C, 0, nullptr},
                     {F::paid4, 43, 200, '$', 0, C, 0, nullptr},
                     {F::carry1, 44, 204, '$', 0, C, 0, nullptr},
                     {F::carry2, 45, 208, '$', 0, C, 0, nullptr},
                     {F::carry3, 46, 212, '$', 0, C, 0, nullptr},
                     {F::carry4, 47, 216, '$', 0, C, 0, nullptr},
                     {F::available1, 48, 220, '$', 0, C, 0, nullptr},
                     {F::available2, 49, 224, '$', 0, C, 0, nullptr},
                     {F::available3, 50, 228, '$', 0, C, 0, nullptr},
                     {F::available4, 51, 232, '$', 0, C, 0, nullptr},
                     {F::excess1, 52, 236, '$', 0, C, 0, nullptr},
                     {F::excess2, 53, 240, '$', 0, C, 0, nullptr},
                     {F::excess3, 54, 244, '$', 0, C, 0, nullptr},
                     {F::excess4, 55, 248, '$', 0, C, 0, nullptr},
                     {F::underpaid1, 56, 252, '$', 0, C, 0, nullptr},
                     {F::underpaid2, 57, 256, '$', 0, C, 0, nullptr},
                     {F::underpaid3, 58, 260, '$', 0, C, 0, nullptr},
                     {F::underpaid4, 59, 264, '$', 0, C, 0, nullptr},
                     {F::waiver, 60, 268, 'B', 1, T, 0, "X"},
                     {F::end1, 61, 269, 'A', 8, B, 0, "MDY"},
                     {F::days1, 62, 278, 'I', 0, C, 0, nullptr},
                     {F::factor1, 63, 280, 'A', 7, C, 0, nullptr},
                     {F::penalty1, 64, 288, '$', 0, C, 0, nullptr},
                     {F::end2a, 65, 292, 'A', 8, B, 0, "MDY"},
                     {F::days2a, 66, 302, 'I', 0, C, 0, nullptr},
                     {F::factor2a, 67, 304, 'A', 7, C, 0, nullptr},
                     {F::end2b, 68, 312, 'A', 8, B, 0, "MDY"},
                     {F::days2b, 69, 322, 'I', 0, C, 0, nullptr},
                     {F::factor2b, 70, 324, 'A', 7, C, 0, nullptr},
                     {F::factor2, 71, 332, 'A', 7, C, 0, nullptr},
                     {F::penalty2, 72, 340, '$', 0, C, 0, nullptr},
                     {F::end3a, 73, 344, 'A', 8, B, 0, "MDY"},
                     {F::days3a, 74, 354, 'I', 0, C, 0, nullptr},
                     {F::factor3a, 75, 356, 'A', 7, C, 0, nullptr},
                     {F::end3b, 76, 364, 'A', 8, B, 0, "MDY"},
                     {F::days3b, 77, 374, 'I', 0, C, 0, nullptr},
                     {F::factor3b, 78, 376, 'A', 7, C, 0, nullptr},
                     {F::factor3, 79, 384, 'A', 7, C, 0, nullptr},
                     {F::penalty3, 80, 392, '$', 0, C, 0, nullptr},
                     {F::end4, 81, 396, 'A', 8, B, 0, "MDY"},
                     {F::days4, 82, 406, 'I', 0, C, 0, nullptr},
                     {F::factor4, 83, 408, 'A', 7, C, 0, nullptr},
                     {F::penalty4, 84, 416, '$', 0, C, 0, nullptr},
                     {F::regular_penalty, 85, 420, '$', 0, C, 0, nullptr},
                 });
}

// Ten lines link to form 25, and here the code is not derived from the index: business_income is
// field 4 with code "2", and other_credit is field 31 with code "27". A moved field keeps its code
// while its index changes.
TEST(FormsEstimatedLayout, NextYearWorksheet) {
  namespace F = fields::IT2105;
  // Each installment is a protected total followed by three open amounts, 16 bytes together, so
  // the totals lie at 280, 296, 312 and 328. The second City amount is therefore at 296 + 8 = 304.
  check_form(12, {
                     {F::import, 0, 0, 'B', 1, T, 0, "X"},
                     {F::wages, 1, 2, '$', 0, T, 0, nullptr},
                     {F::nyc_wages, 2, 6, '$', 0, T, 0, nullptr},
                     {F::yonkers_wages, 3, 10, '$', 0, T, 0, nullptr},
                     {F::business_income, 4, 14, '$', 0, T, 25, "2"},
                     {F::nyc_self_employment, 5, 18, '$', 0, T, 0, nullptr},
                     {F::yonkers_self_employment, 6, 22, '$', 0, T, 0, nullptr},
                     {F::other_income, 7, 26, '$', 0, T, 25, "3"},
                     {F::adjustments, 8, 30, '$', 0, T, 25, "4"},
                     {F::modifications, 9, 34, '$', 0, T, 25, "5"},
                     {F::agi, 10, 38, '$', 0, C, 0, nullptr},
                     {F::standard_deduction, 11, 42, '$', 0, C, 0, nullptr},
                     {F::itemized, 12, 46, '$', 0, T, 25, "8"},
                     {F::itemized_adjustment, 13, 50, '$', 0, C, 0, nullptr},
                     {F::net_itemized, 14, 54, '$', 0, C, 0, nullptr},
                     {F::deduction, 15, 58, '$', 0, C, 0, nullptr},
                     {F::income_after_deduction, 16, 62, '$', 0, C, 0, nullptr},
                     {F::dependents, 17, 66, 'I', 0, T, 0, nullptr},
                     {F::exemption, 18, 68, '$', 0, C, 0, nullptr},
                     {F::taxable_income, 19, 72, '$', 0, C, 0, nullptr},
                     {F::state_tax, 20, 76, '$', 0, C, 0, nullptr},
                     {F::nyc_resident, 21, 80, 'Y', 1, T, 0, nullptr},
                     {F::nyc_tax, 22, 82, '$', 0, B, 0, nullptr},
                     {F::nyc_nonresident, 23, 86, 'Y', 1, T, 0, nullptr},
                     {F::nyc_earnings_tax, 24, 88, '$', 0, B, 0, nullptr},
                     {F::nyc_taxes, 25, 92, '$', 0, C, 0, nullptr},
                     {F::nyc_household_credit, 26, 96, '$', 0, B, 0, nullptr},
                     {F::nyc_net_tax, 27, 100, '$', 0, C, 0, nullptr},
                     {F::household_credit, 28, 104, '$', 0, B, 0, nullptr},
                     {F::federal_child_care, 29, 108, '$', 0, T, 0, nullptr},
                     {F::child_care_credit, 30, 112, '$', 0, C, 0, nullptr},
                     {F::other_credit, 31, 116, '$', 0, T, 25, "27"},
                     {F::state_credits, 32, 120, '$', 0, C, 0, nullptr},
                     {F::income_percentage, 33, 124, '%', 0, T, 0, nullptr},
                     {F::state_tax_after_credits, 34, 128, '$', 0, C, 0, nullptr},
                     {F::other_state_taxes, 35, 132, '$', 0, T, 25, "31"},
                     {F::other_city_taxes, 36, 136, '$', 0, T, 25, "32"},
                     {F::state_tax_total, 37, 140, '$', 0, C, 0, nullptr},
                     {F::city_tax_total, 38, 144, '$', 0, C, 0, nullptr},
                     {F::other_state_credits, 39, 148, '$', 0, T, 25, "35"},
                     {F::city_credits, 40, 152, '$', 0, T, 25, "36"},
                     {F::state_tax_net, 41, 156, '$', 0, C, 0, nullptr},
                     {F::city_total, 42, 160, '$', 0, C, 0, nullptr},
                     {F::property_tax_credit, 43, 164, '$', 0, T, 0, nullptr},
                     {F::earned_income_credit, 44, 168, '$', 0, T, 0, nullptr},
                     {F::refundable_credits, 45, 172, '$', 0, C, 0, nullptr},
                     {F::state_total, 46, 176, '$', 0, C, 0, nullptr},
                     {F::yonkers_resident, 47, 180, 'Y', 1, T, 0, nullptr},
                     {F::yonkers_surcharge, 48, 182, '$', 0, B, 0, nullptr},
                     {F::yonkers_nonresident, 49, 186, 'Y', 1, T, 0, nullptr},
                     {F::yonkers_earnings_tax, 50, 188, '$', 0, B, 0, nullptr},
                     {F::yonkers_total, 51, 192, '$', 0, C, 0, nullptr},
                     {F::est_state, 52, 196, '$', 0, C, 0, nullptr},
                     {F::est_city, 53, 200, '$', 0, C, 0, nullptr},
                     {F::est_yonkers, 54, 204, '$', 0, C, 0, nullptr},
                     {F::farmer, 55, 208, 'B', 1, T, 0, "X"},
                     {F::pct_state, 56, 210, '$', 0, C, 0, nullptr},
                     {F::pct_city, 57, 214, '$', 0, C, 0, nullptr},
                     {F::pct_yonkers, 58, 218, '$', 0, C, 0, nullptr},
                     {F::prior_percent, 59, 222, 'A', 4, C, 0, nullptr},
                     {F::prior_state, 60, 228, '$', 0, C, 0, nullptr},
                     {F::prior_city, 61, 232, '$', 0, C, 0, nullptr},
                     {F::prior_yonkers, 62, 236, '$', 0, C, 0, nullptr},
                     {F::required_state, 63, 240, '$', 0, B, 0, nullptr},
                     {F::required_city, 64, 244, '$', 0, B, 0, nullptr},
                     {F::required_yonkers, 65, 248, '$', 0, B, 0, nullptr},
                     {F::withholding_state, 66, 252, '$', 0, T, 0, nullptr},
                     {F::withholding_city, 67, 256, '$', 0, T, 0, nullptr},
                     {F::withholding_yonkers, 68, 260, '$', 0, T, 0, nullptr},
                     {F::balance_state, 69, 264, '$', 0, B, 0, nullptr},
                     {F::balance_city, 70, 268, '$', 0, B, 0, nullptr},
                     {F::balance_yonkers, 71, 272, '$', 0, B, 0, nullptr},
                     {F::credit_applied, 72, 276, '$', 0, C, 0, nullptr},
                     {F::installment1, 73, 280, '$', 0, C, 0, nullptr},
                     {F::installment1_state, 74, 284, '$', 0, B, 0, nullptr},
                     {F::installment1_city, 75, 288, '$', 0, B, 0, nullptr},
                     {F::installment1_yonkers, 76, 292, '$', 0, B, 0, nullptr},
                     {F::installment2, 77, 296, '$', 0, C, 0, nullptr},
                     {F::installment2_state, 78, 300, '$', 0, B, 0, nullptr},
                     {F::installment2_city, 79, 304, '$', 0, B, 0, nullptr},
                     {F::installment2_yonkers, 80, 308, '$', 0, B, 0, nullptr},
                     {F::installment3, 81, 312, '$', 0, C, 0, nullptr},
                     {F::installment3_state, 82, 316, '$', 0, B, 0, nullptr},
                     {F::installment3_city, 83, 320, '$', 0, B, 0, nullptr},
                     {F::installment3_yonkers, 84, 324, '$', 0, B, 0, nullptr},
                     {F::installment4, 85, 328, '$', 0, C, 0, nullptr},
                     {F::installment4_state, 86, 332, '$', 0, B, 0, nullptr},
                     {F::installment4_city, 87, 336, '$', 0, B, 0, nullptr},
                     {F::installment4_yonkers, 88, 340, '$', 0, B, 0, nullptr},
                 });
}

// kRecordSizes is indexed by form number, so each line ties a namespace to its form: 12 is IT2105,
// 16 is IT370, 22 is ESTPAY and 23 is TAXCOMP. A mismatch would mean the computations and the
// screen code disagree on how long the record is.
TEST(FormsEstimatedLayout, RecordSizesAndFieldCounts) {
  EXPECT_EQ(fields::IT2105::kRecordSize, screen::kRecordSizes[12]);
  EXPECT_EQ(fields::IT370::kRecordSize, screen::kRecordSizes[16]);
  EXPECT_EQ(fields::ESTPAY::kRecordSize, screen::kRecordSizes[22]);
  EXPECT_EQ(fields::TAXCOMP::kRecordSize, screen::kRecordSizes[23]);
  // The penalty form binds exactly the 86 fields of its table.
  EXPECT_EQ(fields::IT21059::kFieldCount, 86);
  Program p;
  ASSERT_TRUE(p.load(13));
  // The constant alone would not show a field added to the delivered screen, so the loaded list is
  // counted too. Together with the 86 rows numbered 0 to 85 above, this leaves no field of form 13
  // outside its table.
  EXPECT_EQ(p.fields().size(), 86u);
}

// A line that carries a statement is a stop and names its line for the
// statement heading.  (How the fields lie in their records is checked for
// every form in forms_records_test.cpp.)
TEST(FormsEstimatedLayout, LinesWithAStatementAreLabelledStops) {
  Program p;
  for (int form : {12, 13, 16, 22, 23}) {
    SCOPED_TRACE(form);
    // Taken inside the loop, before the reference below, because the field list belongs to the
    // form just loaded.
    ASSERT_TRUE(p.load(form));
    const auto& fields = p.fields();
    for (size_t i = 0; i < fields.size(); ++i) {
      const screen::FieldDesc& f = fields[i];
      // The rule runs one way only: a link requires a code, but a code without a link, such as "X"
      // or "MDY", is allowed. A form with no links, such as 13 or 23, passes once it loads.
      if (f.linked_form != 0) {
        EXPECT_FALSE(f.is_protected()) << i;
        // Up to three characters are accepted, so "8" and "27" both pass. The index is printed
        // because the trace names only the form.
        EXPECT_TRUE(f.has_code && !f.code.empty() && f.code.size() <= 3) << i;
      }
    }
  }
}

// The lines of the main returns that carry these forms (F6 opens them there).
TEST(FormsEstimatedLayout, ParentLinesCarryTheForms) {
  struct Row {
    // line is the zero-based index in the parent's field list, not a number printed on the page.
    int child, parent, line;
  };
  // Parents 1 and 3 carry all five forms, and parent 2 carries only form 12. Four of the lines lie
  // 37 further on in form 3 than in form 1, for example 121 and 158, but form 23 moves by 40, from
  // 89 to 129, so an index cannot be worked out by one fixed shift.
  const Row rows[] = {
      {23, 1, 89}, {22, 1, 121}, {13, 1, 128}, {12, 1, 129}, {16, 1, 132}, {12, 2, 80},
      {23, 3, 129}, {22, 3, 158}, {13, 3, 165}, {12, 3, 166}, {16, 3, 169},
  };
  Program p;
  for (const Row& r : rows) {
    SCOPED_TRACE("form " + std::to_string(r.parent) + " line " + std::to_string(r.line));
    ASSERT_TRUE(p.load(r.parent));
    // A non-fatal failure and continue let the remaining parents still be checked, where an ASSERT
    // would end the test. The continue is needed so that the indexing below is not reached with a
    // line past the end.
    if (static_cast<size_t>(r.line) >= p.fields().size()) {
      ADD_FAILURE() << "the form has " << p.fields().size() << " fields";
      continue;
    }
    EXPECT_EQ(p.fields()[static_cast<size_t>(r.line)].linked_form, r.child);
    // The link alone is not enough: the parent line must also be a stop, or the preparer could not
    // be on it to open the form.
    EXPECT_FALSE(p.fields()[static_cast<size_t>(r.line)].is_protected());
  }
}

// "Guard n" is the flag byte of field n: each guard names the field bound to
// the member the computation keeps when the flag is set.  The preparer sets
// it by overriding the line (F9) or attaching a statement (F6), so every
// guarded line is a stop that shows the "C".
TEST(FormsEstimatedLayout, GuardsNameTheLinesTheyKeep) {
  // guard is the field number whose flag is meant, and offset is the record position of the member
  // that flag protects. Both repeat figures from the layout tables, so renumbering a form means
  // updating this list as well.
  struct Guard {
    int form, guard, offset;
  };
  // For form 12 the 24 entries are exactly its B rows. The installment guards skip 73, 77, 81 and
  // 85, because those totals are protected and cannot be overridden.
  const Guard guards[] = {
      // estimated payments: the extension payment
      {22, 5, 20},
      // extension: the three taxes and the payments
      {16, 5, 22}, {16, 6, 26}, {16, 7, 30}, {16, 9, 38},
      // penalty: withholding quarters, balance paid, short-method date,
      // required installments and the end dates of the rate cells
      {13, 3, 4}, {13, 4, 8}, {13, 5, 12}, {13, 16, 80}, {13, 33, 154}, {13, 36, 172},
      {13, 61, 269}, {13, 65, 292}, {13, 68, 312}, {13, 73, 344}, {13, 76, 364}, {13, 81, 396},
      // next year: City and Yonkers taxes, household credits, required
      // payments, balances and the twelve installment lines
      {12, 22, 82}, {12, 24, 88}, {12, 26, 96}, {12, 28, 104}, {12, 48, 182}, {12, 50, 188},
      {12, 63, 240}, {12, 64, 244}, {12, 65, 248}, {12, 69, 264}, {12, 70, 268}, {12, 71, 272},
      {12, 74, 284}, {12, 75, 288}, {12, 76, 292}, {12, 78, 300}, {12, 79, 304}, {12, 80, 308},
      {12, 82, 316}, {12, 83, 320}, {12, 84, 324}, {12, 86, 332}, {12, 87, 336}, {12, 88, 340},
  };
  Program p;
  for (const Guard& g : guards) {
    SCOPED_TRACE("form " + std::to_string(g.form) + " guard " + std::to_string(g.guard));
    ASSERT_TRUE(p.load(g.form));
    // Fatal, because the next line indexes without a range check; a guard beyond the form's last
    // field ends the test here.
    ASSERT_LT(static_cast<size_t>(g.guard), p.fields().size());
    const screen::FieldDesc& f = p.fields()[static_cast<size_t>(g.guard)];
    // This ties the number to the member. If a field were inserted ahead of field 22 of form 12,
    // guard 22 would name a different line, and its offset would no longer be 82.
    EXPECT_EQ(p.offset_of(f), g.offset);
    EXPECT_FALSE(f.is_protected());
  }
}

}  // namespace
}  // namespace ny94
