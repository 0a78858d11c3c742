// The IT-203 computed end to end from the main return record, with the
// wage allocation (form 8) and the spouse statement (form 9).  No other
// supporting form is in these returns.  Every expected figure is worked out
// by hand from the form's rules and the 1994 rate schedules; the comments
// show the working.
#include <gtest/gtest.h>

#include <string>

#include "nonresident_fixture.h"
#include "platform/headless_console.h"
#include "recalc/compute_form.h"
#include "recalc/recalc.h"
#include "support/program_fixture.h"

namespace ny94::test {
namespace {

namespace L = fields::IT203;
namespace W = fields::IT203WA;
namespace S = fields::IT203SP;

// Amounts in the main record are in cents, so dollars(30000) stands for 3,000,000 and a bare
// 105150 means 1,051.50. Percentages are in ten-thousandths, so 3395 is 33.95%. SetUp starts the
// return before a test puts anything into it.
class It203 : public NonresidentFixture, public ::testing::Test {
 protected:
  void SetUp() override { start_return(L::kForm); }
  // Sets the filing status and the two wage columns; a test that needs other lines puts them
  // afterwards, before compute().
  void single(int32_t federal_wages, int32_t state_wages) {
    put(L::status, '1');
    put(L::fed_wages, federal_wages);
    put(L::nys_wages, state_wages);
  }
  // Computes the main form directly. The tests of the attached forms call their own entry points
  // instead, or reach the main form through recalc_copy.
  void compute() { recalc::compute_it203(f); }
};

// The tax is first worked out on the whole federal income, as if it were all New York's, and then
// scaled by the income percentage. A zero New York column must therefore leave the base tax intact
// and bring the allocated tax to nothing.
TEST_F(It203, NoNewYorkIncomeMeansNoNewYorkTax) {
  single(dollars(30000), 0);
  put(L::state_withheld, dollars(100));
  compute();
  // 30,000 - 6,000 = 24,000; midpoint 24,025: 665 + 11,025 x .07875 =
  // 1,533.22 -> 1,533, all of it outside the State.
  EXPECT_EQ(get(L::taxable_income), dollars(24000));
  // This line comes before the allocation, so it still shows the full 1,533 although the State
  // collects nothing.
  EXPECT_EQ(get(L::tax_less_eic), dollars(1533));
  EXPECT_EQ(get(L::income_percentage), 0);
  EXPECT_EQ(get(L::allocated_tax), 0);
  EXPECT_EQ(get(L::net_state_tax), 0);
  EXPECT_EQ(get(L::total_tax), 0);
  EXPECT_EQ(get(L::overpayment), dollars(100));
  EXPECT_EQ(get(L::refund), dollars(100));
  EXPECT_EQ(get(L::amount_owed), 0);
}

TEST_F(It203, NewYorkIncomeAboveFederalIncomeIsNotCapped) {
  single(dollars(30000), dollars(30000));
  // The loss goes into the federal column alone. That makes the denominator smaller than the
  // numerator and pushes the percentage past 10000.
  put(L::fed_business, dollars(-10000));  // a loss outside the State
  compute();
  // Federal 20,000, New York 30,000: 15000 ten-thousandths.
  EXPECT_EQ(get(L::fed_nyagi), dollars(20000));
  EXPECT_EQ(get(L::nys_nyagi), dollars(30000));
  EXPECT_EQ(get(L::income_percentage), 15000);
  // 20,000 - 6,000 = 14,000; midpoint 14,025: 665 + 1,025 x .07875 =
  // 745.72 -> 746; household credit (single, 20,000) 45; 701 x 1.5.
  EXPECT_EQ(get(L::state_tax), dollars(746));
  EXPECT_EQ(get(L::household_credit), dollars(45));
  EXPECT_EQ(get(L::state_credits), dollars(45));
  EXPECT_EQ(get(L::tax_less_credits), dollars(701));
  // The allocated tax keeps its cents: 701.00 x 1.5 = 1,051.50, whereas the schedule tax above it
  // was rounded to whole dollars.
  EXPECT_EQ(get(L::allocated_tax), 105150);
  EXPECT_EQ(get(L::net_state_tax), 105150);
  EXPECT_EQ(get(L::total_tax), 105150);
  EXPECT_EQ(get(L::amount_owed), 105150);
}

TEST_F(It203, JointReturnWithASpouseOfSixtyFiveExcludesInBothColumns) {
  put(L::status, '2');
  put_text(L::ybirth, "03-15-50");  // 44: no exclusion
  put_text(L::sbirth, "05-01-29");  // 65
  put(L::dependents, 1);
  put(L::fed_wages, dollars(40000));
  put(L::nys_wages, dollars(40000));
  put(L::fed_pensions, dollars(25000));
  put(L::nys_pensions, dollars(25000));
  // All four exclusion lines start at the full pension of 25,000. The computation has to lower
  // them: to 0 for the taxpayer, who is too young, and to the 20,000 limit for the spouse. Figures
  // left untouched would show up as 25,000.
  for (const fields::Field line : {L::fed_pension_excl, L::nys_pension_excl, L::fed_spouse_excl, L::nys_spouse_excl})
    put(line, dollars(25000));
  compute();
  EXPECT_EQ(get(L::fed_pension_excl), 0);
  EXPECT_EQ(get(L::nys_pension_excl), 0);
  EXPECT_EQ(get(L::fed_spouse_excl), dollars(20000));
  EXPECT_EQ(get(L::nys_spouse_excl), dollars(20000));
  EXPECT_EQ(get(L::fed_total_excl), dollars(20000));
  EXPECT_EQ(get(L::nys_total_excl), dollars(20000));
  EXPECT_EQ(get(L::fed_subtractions), dollars(20000));
  EXPECT_EQ(get(L::nys_subtractions), dollars(20000));
  // 65,000 - 20,000 in each column: all of it New York's.
  EXPECT_EQ(get(L::fed_nyagi), dollars(45000));
  EXPECT_EQ(get(L::nys_nyagi), dollars(45000));
  EXPECT_EQ(get(L::income_percentage), 10000);
  // 45,000 - 9,500 - 1,000 = 34,500; midpoint 34,525 on the joint schedule:
  // 1,330 + 8,525 x .07875 = 2,001.34 -> 2,001.
  EXPECT_EQ(get(L::dependent_exemption), dollars(1000));
  EXPECT_EQ(get(L::taxable_income), dollars(34500));
  EXPECT_EQ(get(L::state_tax), dollars(2001));
  EXPECT_EQ(get(L::total_tax), dollars(2001));
}

// The two columns carry different amounts on the lines they share, so a figure taken from the
// wrong column or line changes a total. An addition of 100 appears in the federal column and one
// of 50 in the New York column.
TEST_F(It203, SubtractionsFollowTheirIncomeLinesInBothColumns) {
  single(dollars(30000), dollars(10000));
  put(L::fed_refunds, dollars(400));
  put(L::nys_refunds, dollars(300));
  put(L::fed_socsec, dollars(1000));
  put(L::nys_socsec, dollars(200));
  put(L::fed_adjustments, dollars(2000));
  put(L::nys_adjustments, dollars(500));
  put(L::fed_bond_interest, dollars(100));
  put(L::nys_414h, dollars(50));
  put(L::fed_us_interest, dollars(30));
  put(L::nys_othsub, dollars(20));
  compute();
  EXPECT_EQ(get(L::fed_total_income), dollars(31400));
  EXPECT_EQ(get(L::nys_total_income), dollars(10500));
  // Income less adjustments: 31,400 - 2,000 = 29,400 federal and 10,500 - 500 = 10,000 New York.
  EXPECT_EQ(get(L::fed_agi), dollars(29400));
  EXPECT_EQ(get(L::nys_agi), dollars(10000));
  // These lines are running totals, not the additions alone: 29,400 + 100 and 10,000 + 50.
  EXPECT_EQ(get(L::fed_income_additions), dollars(29500));
  EXPECT_EQ(get(L::nys_income_additions), dollars(10050));
  // The test never enters the subtraction lines for refunds and social security; the computation
  // fills them from the income lines of the same column.
  EXPECT_EQ(get(L::fed_sub_refunds), dollars(400));
  EXPECT_EQ(get(L::nys_sub_refunds), dollars(300));
  EXPECT_EQ(get(L::fed_sub_socsec), dollars(1000));
  EXPECT_EQ(get(L::nys_sub_socsec), dollars(200));
  // 400 + 1,000 + 30; 300 + 200 + 20.
  EXPECT_EQ(get(L::fed_subtractions), dollars(1430));
  EXPECT_EQ(get(L::nys_subtractions), dollars(520));
  // 29,500 - 1,430 = 28,070 and 10,050 - 520 = 9,530, the two figures the percentage is taken
  // from.
  EXPECT_EQ(get(L::fed_nyagi), dollars(28070));
  EXPECT_EQ(get(L::nys_nyagi), dollars(9530));
  // 9,530 / 28,070 = .33951 -> 3395.
  EXPECT_EQ(get(L::income_percentage), 3395);
}

TEST_F(It203, ResidentTaxAnswersAreClearedAndNarrowDescriptionsSaySeeStmt) {
  single(dollars(30000), dollars(30000));
  // The two answers are IT-201 fields, yet they are put and read through the same main record as
  // the IT-203 lines, so a value left there would stay with the nonresident return.
  put(fields::IT201::city_resident, 'Y');
  put(fields::IT201::yonkers_resident, 'Y');
  put_text(L::nr_fedadjdesc, "IRA");
  // Marking the amount line as overridden is what replaces the typed "IRA" with the reference to a
  // statement. The other description gets no such mark, so its "See Statement" has nothing behind
  // it and is blanked.
  override_line(L::kForm, L::fed_adjustments);
  put_text(L::nr_othadddesc, "See Statement");
  compute();
  EXPECT_EQ(get(fields::IT201::city_resident), ' ');
  EXPECT_EQ(get(fields::IT201::yonkers_resident), ' ');
  // The text comes back padded to the field's width: eight characters and three blanks.
  EXPECT_EQ(text(L::nr_fedadjdesc), "See Stmt   ");
  EXPECT_EQ(text(L::nr_othadddesc), std::string(L::nr_othadddesc.width, ' ')) << "no statement is attached";
  EXPECT_EQ(get(L::dependent), 'N');
}

TEST_F(It203, GuardedLinesKeepThePreparersFigures) {
  single(dollars(30000), dollars(15000));
  put(L::taxable_income, dollars(20000));
  // Without this mark the computation would put 30,000 - 6,000 = 24,000 on the line. The tax below
  // must follow from the kept 20,000.
  override_line(L::kForm, L::taxable_income);
  put(L::household_credit, dollars(18));
  override_line(L::kForm, L::household_credit);
  compute();
  // Midpoint 20,025: 665 + 7,025 x .07875 = 1,218.22 -> 1,218; less the
  // preparer's 18 = 1,200; half of it is New York's.
  EXPECT_EQ(get(L::taxable_income), dollars(20000));
  EXPECT_EQ(get(L::state_tax), dollars(1218));
  EXPECT_EQ(get(L::household_credit), dollars(18));
  // The percentage comes from the income columns, 15,000 / 30,000, and is not affected by the
  // overridden taxable income.
  EXPECT_EQ(get(L::income_percentage), 5000);
  EXPECT_EQ(get(L::allocated_tax), dollars(600));
}

TEST_F(It203, WorksheetOverOneHundredThousandGivesTheTaxToAllocate) {
  single(dollars(120000), dollars(30000));
  compute();
  // The test attaches no worksheet itself; the computation has to add exactly one. The figures
  // below depend on it, so the test stops here if it is absent.
  ASSERT_EQ(copies(fields::TAXCOMP::kForm), 1);
  // Taxable 114,000: flat 8,977.50; schedule 4,760 + 49,000 x .07875 =
  // 8,618.75; recapture 40% of the 358.75 difference = 143.50: 8,762.25.
  // A quarter of it (30,000 of 120,000) is New York's: 2,190.5625.
  EXPECT_EQ(get(L::state_tax), 876225);
  EXPECT_EQ(get(L::income_percentage), 2500);
  EXPECT_EQ(get(L::allocated_tax), 219056);
}

// Runs the same return twice, first with tax owed and then overpaid, to show that the penalty adds
// to a balance due but is taken out of a refund.
TEST_F(It203, PaymentsContributionsAndPenalty) {
  single(dollars(30000), dollars(30000));
  put(L::contributions, 1050);  // 10.50 becomes 11.00
  put(L::eic_allowed, dollars(40));
  put(L::state_withheld, dollars(1000));
  put(L::city_withheld, dollars(300));
  put(L::estimated_payments, dollars(200));
  // With no overpayment there is nothing to apply, so the first computation must reset this
  // request to zero.
  put(L::applied_to_estimate, dollars(50));
  put(L::penalty, dollars(20));
  compute();
  // Tax 1,533, all New York's, + 11 = 1,544; paid 40 + 1,000 + 300 + 200 =
  // 1,540: 4 owed, and the penalty of 20 on top.
  EXPECT_EQ(get(L::contributions), dollars(11));
  EXPECT_EQ(get(L::total_tax), dollars(1544));
  EXPECT_EQ(get(L::total_payments), dollars(1540));
  EXPECT_EQ(get(L::overpayment), 0);
  EXPECT_EQ(get(L::applied_to_estimate), 0);
  EXPECT_EQ(get(L::amount_owed), dollars(24));
  EXPECT_EQ(get(L::penalty_box), 'X');

  // 1,640 paid: 96 over; 50 applied; the refund of 46 pays the penalty of
  // 20.
  put(L::state_withheld, dollars(1100));
  // Entered again because the first computation cleared it. The contribution needs no second
  // entry: it already stands at the rounded 11.00.
  put(L::applied_to_estimate, dollars(50));
  compute();
  EXPECT_EQ(get(L::overpayment), dollars(96));
  EXPECT_EQ(get(L::applied_to_estimate), dollars(50));
  EXPECT_EQ(get(L::refund), dollars(26));
  EXPECT_EQ(get(L::amount_owed), 0);
}

TEST_F(It203, ResultLineShowsTheNonresidentTotals) {
  single(dollars(30000), dollars(30000));
  put(L::state_withheld, dollars(1800));
  compute();
  recalc::show_result_line(f);
  // 1,800 - 1,533 = 267 overpaid. The six trailing blanks are part of the check, so leftovers of a
  // longer text on the row would fail it.
  EXPECT_EQ(platform::row_text(machine.video, 24, 1, 53),
            "   TAX = " + std::string(5, ' ') + "   1533.00" + "  OVERPAID = " + "    267.00" + std::string(6, ' '));
}

TEST_F(It203, PreparerBlockIsFilledOnlyWhenTheReturnAsksForIt) {
  single(dollars(30000), 0);
  options.preparer_name = "ANN PREPARER";
  options.firm_name = "TAX SHOP";
  options.firm_id = "12-3456789";
  options.preparer_ssn = "111-22-3333";
  // The untouched marker is remembered rather than assumed, since the point is that the
  // computation leaves it as it was.
  const int32_t blank = get(L::preparer_marker);
  // If a new return already asked for the preparer block, the first half of this test would prove
  // nothing.
  ASSERT_NE(blank, 'Y');
  const std::string before(text(L::preparer_name));
  compute();
  EXPECT_EQ(get(L::preparer_marker), blank) << "a blank marker stays blank";
  EXPECT_EQ(text(L::preparer_name), before);

  // Each text lands under its own label of the IT-203's screen, as on the
  // IT-201: the firm first, the preparer after it.
  put(L::preparer_marker, 'Y');
  compute();
  // The names are compared by their leading characters because the fields are wider than the text
  // put into them.
  EXPECT_EQ(text(L::firm_name).substr(0, 8), "TAX SHOP");
  EXPECT_EQ(text(L::firm_ein), "12-3456789");
  EXPECT_EQ(text(L::preparer_name).substr(0, 12), "ANN PREPARER");
  EXPECT_EQ(text(L::preparer_ssn), "111-22-3333");
}

// Form 8: wages allocated by the days worked in the State.
struct AllocationCase {
  // One period of work: the day counts entered on the form, followed by the results expected from
  // them.
  const char* name;
  int total_days, weekends, holidays, sick, vacation, other, outside;
  // Days not worked are the sum of the five kinds of days off, as in 104 + 10 + 3 + 10 + 8 = 135.
  // The other two results stop at zero instead of going negative.
  int not_worked, worked, in_state;
  // The ratio is in ten-thousandths and the wages are in cents. With no days worked the ratio is
  // 0, so the division by zero days must not take place, and ny_wages comes down to the other New
  // York wages of 1,200.
  int32_t ratio, allocated, ny_wages;
};

// 50,000 of wages, all to allocate; 1,200 of other New York wages.
const AllocationCase kAllocations[] = {
    // 365 - 135 = 230 worked, 184 in the State: .8 of 50,000.
    {"days_in_and_out", 365, 104, 10, 3, 10, 8, 46, 135, 230, 184, 8000, dollars(40000), dollars(41200)},
    {"no_days_worked", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, dollars(1200)},
    // More days off than days in the period: none worked, none in the State.
    {"days_off_exceed_the_period", 100, 104, 0, 0, 0, 0, 0, 104, 0, 0, 0, 0, dollars(1200)},
    // 230 worked, 300 outside: none in the State.
    {"days_outside_exceed_days_worked", 365, 104, 10, 3, 10, 8, 300, 135, 230, 0, 0, 0, dollars(1200)},
};

// It203 already brings in ::testing::Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class WageAllocation : public It203, public ::testing::WithParamInterface<AllocationCase> {};

// Calls the allocation by itself, without computing the main form, and checks both the schedule's
// own lines and the two wage lines it writes on the main return.
TEST_P(WageAllocation, DaysWorkedInTheStateGiveBothWageColumns) {
  const AllocationCase& t = GetParam();
  attach(W::kForm);
  put_in(W::kForm, W::fed_wages, dollars(50000));
  put_in(W::kForm, W::wages_to_allocate, dollars(50000));
  put_in(W::kForm, W::total_days, t.total_days);
  put_in(W::kForm, W::weekend_days, t.weekends);
  put_in(W::kForm, W::holidays, t.holidays);
  put_in(W::kForm, W::sick_days, t.sick);
  put_in(W::kForm, W::vacation_days, t.vacation);
  put_in(W::kForm, W::other_days, t.other);
  put_in(W::kForm, W::days_outside, t.outside);
  put_in(W::kForm, W::other_ny_wages, dollars(1200));
  recalc::allocate_wages(f);
  EXPECT_EQ(get_in(W::kForm, W::days_not_worked), t.not_worked);
  EXPECT_EQ(get_in(W::kForm, W::days_worked), t.worked);
  EXPECT_EQ(get_in(W::kForm, W::days_in_state), t.in_state);
  EXPECT_EQ(get_in(W::kForm, W::ratio), t.ratio);
  EXPECT_EQ(get_in(W::kForm, W::allocated_wages), t.allocated);
  EXPECT_EQ(get_in(W::kForm, W::ny_wages), t.ny_wages);
  // The federal column takes the full wages whatever the ratio; the day count affects the New York
  // column alone.
  EXPECT_EQ(get(L::fed_wages), dollars(50000));
  EXPECT_EQ(get(L::nys_wages), t.ny_wages);
}

// A row added to kAllocations becomes a further test without any change here.
INSTANTIATE_TEST_SUITE_P(WageAllocations, WageAllocation, ::testing::ValuesIn(kAllocations), CaseName{});

// Neither wage line of the main return is entered. Recomputing the attached copy must carry the
// wages over and then compute the main form as well, since total income and the percentage are
// results of that second step.
TEST_F(It203, WageAllocationFeedsTheReturnWhenItsCopyIsRecomputed) {
  put(L::status, '1');
  const int copy = attach(W::kForm);
  // The flag of the line holds the number of the attached copy, which is how the main form finds
  // the schedule behind its wages.
  EXPECT_EQ(s.records.line_flags[L::kForm][L::fed_wages.index], copy) << "the schedule hangs on line 1";
  put_in(W::kForm, W::fed_wages, dollars(50000));
  put_in(W::kForm, W::wages_to_allocate, dollars(50000));
  put_in(W::kForm, W::total_days, 250);
  put_in(W::kForm, W::days_outside, 50);
  recalc::recalc_copy(f, copy);
  // 200 of 250 days: 40,000 of New York wages; 40,000 / 50,000.
  EXPECT_EQ(get(L::nys_wages), dollars(40000));
  EXPECT_EQ(get(L::fed_total_income), dollars(50000));
  EXPECT_EQ(get(L::income_percentage), 8000);
}

// Form 9: the spouses' names and numbers in the order its selector asks.
class SpouseStatement : public It203 {
 protected:
  // The base SetUp has to come first, because it starts the return that the names and the
  // statement are added to.
  void SetUp() override {
    It203::SetUp();
    put_text(L::yname, "JOHN Q");
    put_text(L::lname, "PUBLIC");
    put_text(L::yssn, "123-45-6789");
    put_text(L::sname, "MARY");
    put_text(L::slname, "SMITH-PUBLIC");
    put_text(L::sssn, "987-65-4321");
    attach(S::kForm);
  }
  void check(const char* name, const char* ssn, const char* other_name, const char* other_ssn) {
    EXPECT_EQ(text_in(S::kForm, S::name), name);
    EXPECT_EQ(text_in(S::kForm, S::ssn), ssn);
    EXPECT_EQ(text_in(S::kForm, S::other_name), other_name);
    EXPECT_EQ(text_in(S::kForm, S::other_ssn), other_ssn);
  }
};

TEST_F(SpouseStatement, TaxpayerFirstOrSpouseFirst) {
  put_in(S::kForm, S::which, '1');
  recalc::spouse_statement(f);
  check("JOHN Q PUBLIC", "123-45-6789", "MARY SMITH-PUBLIC", "987-65-4321");

  // The same attached statement is used again, so the second call must overwrite all four fields
  // filled by the first.
  put_in(S::kForm, S::which, '2');
  recalc::spouse_statement(f);
  check("MARY SMITH-PUBLIC", "987-65-4321", "JOHN Q PUBLIC", "123-45-6789");
}

TEST_F(SpouseStatement, AnyOtherSelectorLeavesTheStatementAlone) {
  put_in(S::kForm, S::which, '2');
  recalc::spouse_statement(f);
  // The changed name serves as a probe: had the blank selector caused a rebuild, the statement
  // would read ANNE instead of MARY.
  put_text(L::sname, "ANNE");
  put_in(S::kForm, S::which, ' ');
  recalc::spouse_statement(f);
  check("MARY SMITH-PUBLIC", "987-65-4321", "JOHN Q PUBLIC", "123-45-6789");
}

// The blank between first and last name belongs to the join and must appear only when there is a
// first name.
TEST_F(SpouseStatement, AMissingFirstNameLeavesNoLeadingBlank) {
  put_text(L::sname, "");
  put_in(S::kForm, S::which, '2');
  recalc::spouse_statement(f);
  EXPECT_EQ(text_in(S::kForm, S::name), "SMITH-PUBLIC");
}


// The whole-return recalculation computes every copy from the highest down
// to the main return, then every supporting copy that exists at the start
// of that second pass from the first up, copies attached on the way down
// among them.  An IT-203, single: 40,000 of federal wages, 20,000 of them
// New York's, 1,160.50 withheld; an IT-360.1 for Yonkers only with 8,000
// of Yonkers income (copy 1) and an extension (copy 2), no estimated
// payments form yet.
TEST_F(It203, RecalcAllComputesTheEstimatedPaymentsAttachedOnTheWayDown) {
  namespace T = fields::IT3601;
  namespace X = fields::IT370;
  namespace E = fields::ESTPAY;
  options.whole_dollar = 'N';
  single(dollars(40000), dollars(20000));
  put(L::state_withheld, 116050);
  ASSERT_EQ(attach(T::kForm), 1);
  put_in(T::kForm, T::which_city, '2');
  put_in(T::kForm, T::yon_wages, dollars(8000));
  ASSERT_EQ(attach(X::kForm), 2);
  ASSERT_EQ(copies(E::kForm), 0);

  recalc::recalc_all(f);

  // The extension, computed first, attaches the estimated payments form
  // (copy 3).  In the main return the extension comes before the IT-360.1:
  // 34,000 taxable, midpoint 34,025: 665 + 21,025 x .07875 = 2,320.72 ->
  // 2,321, half of it New York's, 1,160.50, all withheld; no Yonkers tax
  // yet, so nothing is left for the extension to pay and the payments
  // form takes 0.  The IT-360.1 then gives 2,321 x 8,000 / 40,000 = 464.20,
  // 15% = 69.63 of Yonkers surcharge, owed with the return.
  ASSERT_EQ(copies(E::kForm), 1);
  EXPECT_EQ(get(L::net_state_tax), 116050);
  EXPECT_EQ(get(L::yonkers_partyear), 6963);
  EXPECT_EQ(get(L::total_tax), 116050 + 6963);
  EXPECT_EQ(get(L::total_payments), 116050);
  EXPECT_EQ(get(L::amount_owed), 6963);
  // On the way up the extension sees the surcharge: 1,160.50 + 69.63 less
  // 1,160.50 withheld = 69.63 to pay with it, which the payments form,
  // visited after it, carries to its line 20 and the main return's 848.
  // The main return is not computed again, so its payments total stands.
  EXPECT_EQ(get_in(X::kForm, X::yonkers_tax), 6963);
  EXPECT_EQ(get_in(X::kForm, X::balance_due), 6963);
  EXPECT_EQ(get_in(E::kForm, E::extension_payment), 6963);
  EXPECT_EQ(get_in(E::kForm, E::total), 6963);
  EXPECT_EQ(get(L::estimated_payments), 6963);
}

// The same kind of return typed in on the headless console: the wage
// allocation opened with F6 on line 1 feeds both wage columns, F4
// recalculates and row 24 shows the result.
class It203Typed : public ProgramFixture, public ::testing::Test {
 protected:
  // Alt+page, then Tab over the stops before the field on the delivered
  // screen of the form.
  std::string keys_to(int form, fields::Field field) {
    // A separate machine and screen serve just to look up the layout, so working out the keys does
    // not disturb the program under test.
    platform::Machine m;
    m.console = std::make_unique<platform::HeadlessConsole>();
    m.drives = platform::Drives("C=/");
    // Points the scratch machine at the test's own directory, from which the catalogue and the
    // form's screen are loaded.
    m.drives.change_directory(m.drives.dos_path_of(dir.str()));
    screen::Ui u(m);
    auto sc = std::make_unique<screen::Screen>(u);
    screen::lay_out_records(*sc, true);
    EXPECT_EQ(screen::load_catalogue(*sc), 1);
    EXPECT_EQ(screen::load_screen(*sc, form), 1);
    for (int page = 1; page <= sc->forms[form].pages; ++page) {
      const screen::PageRange r = screen::page_range(*sc, form, page);
      // The range is half open: end_field is the first field past the page.
      if (field.index < r.first_field || field.index >= r.end_field) continue;
      std::string keys = "{ALT-" + std::to_string(page) + "}";
      for (int i = r.first_field; i < field.index; ++i) {
        // Tab passes over protected fields, so they add no keystroke. With a page starting at
        // field 10, a target of 13 and field 11 protected, two Tabs are needed.
        if (!sc->store.forms.fields[static_cast<size_t>(i)].is_protected()) keys += "{TAB}";
      }
      return keys;
    }
    // Records a failure and returns no keys; the caller carries on, but the test is already marked
    // as failed.
    ADD_FAILURE() << "field " << field.index << " is on no page";
    return "";
  }
  // Starts from the page key, so it does not matter where the cursor was before; the closing Tab
  // leaves the field.
  std::string type(int form, fields::Field field, const std::string& value) {
    return keys_to(form, field) + value + "{TAB}";
  }
  int32_t main_amount(fields::Field field) const { return recalc::get(program->screen.records.main.data(), field); }
};

TEST_F(It203Typed, WageAllocationAndResultLine) {
  // The order matters: F6 is pressed with the cursor on the federal wage line, the next four
  // entries use the layout of the wage allocation, and F10 returns to the main form before the
  // withholding is typed.
  const std::string keys = "1N" + type(L::kForm, L::status, "1") + keys_to(L::kForm, L::fed_wages) + "{F6}" +
                           type(W::kForm, W::fed_wages, "50000") + type(W::kForm, W::wages_to_allocate, "50000") +
                           type(W::kForm, W::total_days, "250") + type(W::kForm, W::days_outside, "50") + "{F10}" +
                           type(L::kForm, L::state_withheld, "1800") + "{F4}{F10}YQ";
  ASSERT_EQ(run(keys), 0);
  // 200 of 250 days: 40,000 of 50,000.  50,000 - 6,000 = 44,000; midpoint
  // 44,025: 665 + 31,025 x .07875 = 3,108.22 -> 3,108; 80% of it is
  // 2,486.40; 1,800 withheld leaves 686.40 due.
  EXPECT_EQ(main_amount(L::nys_wages), dollars(40000));
  EXPECT_EQ(main_amount(L::income_percentage), 8000);
  EXPECT_EQ(main_amount(L::state_tax), dollars(3108));
  EXPECT_EQ(main_amount(L::total_tax), 248640);
  EXPECT_EQ(main_amount(L::amount_owed), 68640);
  // The result line need not survive until the program ends, so the screens kept for each
  // keystroke are searched until one shows it.
  bool shown = false;
  for (size_t i = 0; i < console().history.size() && !shown; ++i)
    shown = row_at_key(i, 24, 1, 50) == "   TAX = " + std::string(5, ' ') + "   2486.40  BALANCE DUE =     686.40";
  EXPECT_TRUE(shown) << "row 24 never showed the result";
}

}  // namespace
}  // namespace ny94::test
