// The NYC-202 computed from the business income on the IT-201.  Expected
// figures are worked out by hand from the form's rules; the comments show
// the working.
#include <gtest/gtest.h>

#include <string>

#include "city_fixture.h"

namespace ny94::test {
namespace {

namespace U = fields::NYC202;
namespace M = fields::IT201;

class Nyc202 : public CityFixture, public ::testing::Test {
 protected:
  void SetUp() override { copy = add(U::kForm); }
  void with_business_income(int32_t amount) { put(M::business, amount); }
  int32_t line(fields::Field field) { return at(copy, field); }
  void run() { compute(copy); }
  int copy = 0;
};

// Business income X, no allocation factors (100%), no allowance claimed and
// the full-year exemption of $5,000: taxable income X - 5,000, tax 4%.
struct CreditCase {
  const char* name;
  int32_t income;
  int32_t tax;
  int32_t credit;
};
const CreditCase kCredits[] = {
    {"whole_tax_at_600", dollars(20000), dollars(600), dollars(600)},
    // $700: 700 x (800 - 700) / 200 = 350
    {"half_at_700", dollars(22500), dollars(700), dollars(350)},
    {"none_at_800", dollars(25000), dollars(800), 0},
};

class Nyc202Credit : public Nyc202, public ::testing::WithParamInterface<CreditCase> {};

TEST_P(Nyc202Credit, FollowsTheTaxBetweenSixAndEightHundredDollars) {
  const CreditCase& tc = GetParam();
  with_business_income(tc.income);
  run();
  EXPECT_EQ(line(U::a1_income), tc.income);
  EXPECT_EQ(line(U::a2_percent), 10000);
  EXPECT_EQ(line(U::a12_exemption), dollars(5000));
  EXPECT_EQ(line(U::a13_taxable), tc.income - dollars(5000));
  EXPECT_EQ(slot(posting::kBusinessTaxableIncome), tc.income - dollars(5000));
  EXPECT_EQ(line(U::a16_total), tc.tax);
  EXPECT_EQ(line(U::a17_credit), tc.credit);
  EXPECT_EQ(line(U::credit), tc.credit);
  EXPECT_EQ(line(U::a23_due), tc.tax - tc.credit);
  EXPECT_EQ(line(U::payment), tc.tax - tc.credit);
}

INSTANTIATE_TEST_SUITE_P(Nyc202Credits, Nyc202Credit, ::testing::ValuesIn(kCredits),
                         [](const auto& i) { return std::string(i.param.name); });

// Schedule D: each factor City / everywhere, averaged over the factors the
// business has.
struct AllocationCase {
  const char* name;
  int32_t property_city, property_all, payroll_city, payroll_all, receipts_city, receipts_all;
  char books;
  int32_t percent;   // Schedule A, line 2
  char formula;
};
const AllocationCase kAllocations[] = {
    // Only receipts: 30,000 / 40,000 = 75.00%, divided by one factor.
    {"receipts_alone_divide_by_one", 0, 0, 0, 0, dollars(30000), dollars(40000), ' ', 7500, 'X'},
    // 50.00% + 25.00% + 60.00% = 135.00%, over three: 45.00%.
    {"three_factors", dollars(50000), dollars(100000), dollars(20000), dollars(80000), dollars(60000),
     dollars(100000), ' ', 4500, 'X'},
    // Property 25.00% with neither payroll nor receipts: one factor.
    {"property_alone", dollars(25000), dollars(100000), 0, 0, 0, 0, ' ', 2500, 'X'},
    {"no_factors_all_in_the_city", 0, 0, 0, 0, 0, 0, ' ', 10000, ' '},
    {"no_factors_separate_books", 0, 0, 0, 0, 0, 0, 'X', 0, ' '},
};

class Nyc202Allocation : public Nyc202, public ::testing::WithParamInterface<AllocationCase> {};

TEST_P(Nyc202Allocation, AveragesTheFactorsTheBusinessHas) {
  const AllocationCase& tc = GetParam();
  with_business_income(dollars(100000));
  set(copy, U::d1a_nyc, tc.property_city);
  set(copy, U::d1a_all, tc.property_all);
  set(copy, U::d2_nyc, tc.payroll_city);
  set(copy, U::d2_all, tc.payroll_all);
  set(copy, U::d3_nyc, tc.receipts_city);
  set(copy, U::d3_all, tc.receipts_all);
  set(copy, U::a2_books, tc.books);
  set(copy, U::a3_realty, dollars(1000));
  run();
  EXPECT_EQ(line(U::a2_percent), tc.percent);
  EXPECT_EQ(line(U::a2_formula), tc.formula);
  if (tc.books == 'X') {
    // Separate books: the income is the City's as it stands.
    EXPECT_EQ(line(U::a3_realty), 0);
    EXPECT_EQ(line(U::a7_total), dollars(100000));
  } else {
    // (100,000 - 1,000) x the percentage.
    EXPECT_EQ(line(U::a4_balance), dollars(99000));
    EXPECT_EQ(line(U::a7_total), static_cast<int32_t>(int64_t{dollars(99000)} * tc.percent / 10000));
  }
}

INSTANTIATE_TEST_SUITE_P(Nyc202Allocations, Nyc202Allocation, ::testing::ValuesIn(kAllocations),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(Nyc202, PropertyAndPercentageTotalsOfScheduleD) {
  set(copy, U::d1a_nyc, dollars(10000));
  set(copy, U::d1b_nyc, dollars(20000));
  set(copy, U::d1c_nyc, dollars(10000));
  set(copy, U::d1a_all, dollars(40000));
  set(copy, U::d1b_all, dollars(40000));
  set(copy, U::d1c_all, dollars(20000));
  set(copy, U::d2_nyc, dollars(1000));
  set(copy, U::d2_all, dollars(4000));
  run();
  // Property 40,000 / 100,000 = 40.00%, payroll 25.00%; receipts absent.
  EXPECT_EQ(line(U::d1d_nyc), dollars(40000));
  EXPECT_EQ(line(U::d1d_all), dollars(100000));
  EXPECT_EQ(line(U::d4_total), 6500);
  EXPECT_EQ(line(U::d5_percent), 3250);
}

// Days of business at $13.70, else months at $416.67, else $5,000.
struct ExemptionCase {
  const char* name;
  int32_t days, months;
  int32_t exemption;
  int32_t days_after, months_after;
};
const ExemptionCase kExemptions[] = {
    {"ninety_days", 90, 4, dollars(1233), 90, 0},          // 90 x 13.70, months cleared
    {"days_capped_at_a_year", 400, 0, 500050, 365, 0},     // 365 x 13.70 = 5,000.50
    {"six_months", 0, 6, 250002, 0, 6},                    // 6 x 416.67
    {"months_capped_at_twelve", 0, 14, 500004, 0, 12},     // 12 x 416.67
    {"whole_year", 0, 0, dollars(5000), 0, 0},
};

class Nyc202Exemption : public Nyc202, public ::testing::WithParamInterface<ExemptionCase> {};

TEST_P(Nyc202Exemption, ByDaysOrMonthsOfBusiness) {
  const ExemptionCase& tc = GetParam();
  with_business_income(dollars(30000));
  set(copy, U::a12_days, tc.days);
  set(copy, U::a12_months, tc.months);
  run();
  EXPECT_EQ(line(U::a12_exemption), tc.exemption);
  EXPECT_EQ(line(U::a12_days), tc.days_after);
  EXPECT_EQ(line(U::a12_months), tc.months_after);
  EXPECT_EQ(line(U::a13_taxable), dollars(30000) - tc.exemption);
}

INSTANTIATE_TEST_SUITE_P(Nyc202Exemptions, Nyc202Exemption, ::testing::ValuesIn(kExemptions),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(Nyc202, ExemptionRoundsToDollarsWithTheSetting) {
  options.whole_dollar = 'Y';
  set(copy, U::a12_months, 6);
  run();
  EXPECT_EQ(line(U::a12_exemption), dollars(2500));  // 2,500.02
}

TEST_F(Nyc202, ContributionsAllowanceAndLossDeduction) {
  with_business_income(dollars(60000));
  set(copy, U::b17_gifts, dollars(4000));      // over 5% of 60,000 = 3,000
  set(copy, U::a10_claimed, dollars(9000));    // 20% of the balance, at most 5,000
  set(copy, U::e2_loss, dollars(10000));
  set(copy, U::e3_amount, dollars(2000));
  set(copy, U::e7_expired, dollars(1000));
  run();
  EXPECT_EQ(line(U::b18_allowed), dollars(3000));
  EXPECT_EQ(line(U::a7_total), dollars(57000));
  // Loss available 10,000 - 2,000 - 1,000 = 7,000.
  EXPECT_EQ(line(U::e9_available), dollars(7000));
  EXPECT_EQ(line(U::a8_nol), dollars(7000));
  EXPECT_EQ(line(U::a9_balance), dollars(50000));
  // 20% of 50,000 is 10,000: the claim of 9,000 is held to 5,000.
  EXPECT_EQ(line(U::a10_allowance), dollars(5000));
  EXPECT_EQ(line(U::a11_balance), dollars(45000));
}

TEST_F(Nyc202, OverpaymentCreditedForwardGoesToTheEstimate) {
  with_business_income(dollars(20000));   // tax 600, credit 600: nothing due
  set(copy, U::a22_prepaid, dollars(900));
  set(copy, U::a25_credited, dollars(1500));
  run();
  EXPECT_EQ(line(U::a21_net), 0);
  EXPECT_EQ(line(U::a24_overpaid), dollars(900));
  EXPECT_EQ(line(U::a25_credited), dollars(900)) << "no more than the overpayment";
  EXPECT_EQ(line(U::a26_refund), 0);
  EXPECT_EQ(slot(posting::kBusinessOverpayment), dollars(900));

  set(copy, U::a25_credited, dollars(400));
  run();
  EXPECT_EQ(line(U::a26_refund), dollars(500));
  EXPECT_EQ(slot(posting::kBusinessOverpayment), dollars(400)) << "the refund is paid out, not carried";
}

TEST_F(Nyc202, OverriddenLinesKeepThePreparersFigures) {
  with_business_income(dollars(22500));
  set(copy, U::a2_percent, 5000);
  override_line(U::kForm, U::a2_percent);
  set(copy, U::a17_credit, dollars(100));
  override_line(U::kForm, U::a17_credit);
  run();
  // 50% of 22,500 less 5,000 = 6,250 at 4% = 250, credit kept at 100.
  EXPECT_EQ(line(U::a7_total), dollars(11250));
  EXPECT_EQ(line(U::a16_total), dollars(250));
  EXPECT_EQ(line(U::a17_credit), dollars(100));
  EXPECT_EQ(line(U::a18_tax), dollars(150));
}

TEST_F(Nyc202, IncomeFromTheMainReturnAndSchedulesCount) {
  put(M::business, dollars(15000));
  put(M::farm, dollars(5000));
  put(M::othgains, dollars(2000));
  put(M::rents, dollars(1000));
  set_slot(posting::kBusinessSchedules, 3);
  set(copy, U::b3_gain, dollars(500));
  set(copy, U::b11b_interest, dollars(300));
  set(copy, U::b13c_interest, dollars(100));
  run();
  EXPECT_EQ(line(U::b1_profit), dollars(20000));
  EXPECT_EQ(line(U::b2_schedules), 3);
  EXPECT_EQ(line(U::b2_several), 'X');
  EXPECT_EQ(line(U::b5_gains), dollars(2500));
  // 20,000 + 2,500 + 1,000, then + 300 - 100.
  EXPECT_EQ(line(U::b8_federal), dollars(23500));
  EXPECT_EQ(line(U::b16_total), dollars(23700));

  set_slot(posting::kBusinessSchedules, 1);
  run();
  EXPECT_EQ(line(U::b2_schedules), 0);
  EXPECT_EQ(line(U::b2_several), ' ');
}

class Nyc202OnShortReturn : public CityFixture, public ::testing::Test {};

TEST_F(Nyc202OnShortReturn, IncomeLinesStayAsTyped) {
  start_return(fields::IT200::kForm);
  const int copy = add(U::kForm);
  set(copy, U::b1_profit, dollars(12000));
  compute(copy);
  EXPECT_EQ(at(copy, U::b1_profit), dollars(12000));
  EXPECT_EQ(at(copy, U::a1_income), dollars(12000));
}

}  // namespace
}  // namespace ny94::test
