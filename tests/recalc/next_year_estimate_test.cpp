// Next year's estimated tax worksheet (form 12).  Every expected figure is
// worked out by hand from the worksheet's rules and next year's rates; the
// comments show the working.  The whole-dollar setting is off throughout.
#include <gtest/gtest.h>

#include <string>

#include "model/activate.h"
#include "model/copies.h"
#include "model/posting_area.h"
#include "recalc/compute_form.h"
#include "recalc/it201.h"
#include "resident_fixture.h"
#include "support/amounts.h"

namespace ny94::test {
namespace {

namespace W = fields::IT2105;
namespace L = fields::IT201;
namespace S = fields::IT200;
namespace N = fields::IT203;

class NextYearEstimate : public ResidentFixture, public ::testing::Test {
 protected:
  void begin(int main_form, char status = '1') {
    start_return(main_form);
    put(L::status, status);
    options.whole_dollar = 'N';
    ASSERT_GT(model::create_copy_from_xref(f, W::kForm), 0);
  }
  uint8_t* ws() {
    model::activate_form_record(s, W::kForm);
    return s.records.work.data();
  }
  int32_t line(fields::Field field) { return recalc::get(ws(), field); }
  std::string line_text(fields::Field field) { return std::string(recalc::text(ws(), field)); }
  void set_line(fields::Field field, int32_t v) { recalc::put(ws(), field, v); }
  // The preparer's own figure on a computed line (F9).
  void fix_line(fields::Field field, int32_t v) {
    set_line(field, v);
    override_line(W::kForm, field);
  }
  void compute() { recalc::compute_next_year_estimate(f); }
  void expect_state_installments(int32_t i1, int32_t i2, int32_t i3, int32_t i4) {
    EXPECT_EQ(line(W::installment1_state), i1);
    EXPECT_EQ(line(W::installment2_state), i2);
    EXPECT_EQ(line(W::installment3_state), i3);
    EXPECT_EQ(line(W::installment4_state), i4);
  }
  void expect_city_installments(int32_t i1, int32_t i2, int32_t i3, int32_t i4) {
    EXPECT_EQ(line(W::installment1_city), i1);
    EXPECT_EQ(line(W::installment2_city), i2);
    EXPECT_EQ(line(W::installment3_city), i3);
    EXPECT_EQ(line(W::installment4_city), i4);
  }
};

TEST_F(NextYearEstimate, InstallmentsSettleOverTwoComputations) {
  begin(1);
  fix_line(W::balance_state, dollars(1000));
  compute();
  // Pass 1 from empty lines: 1,000/4 = 250; 1,000/3 = 333.33; 1,000/2 = 500;
  // 1,000.  Pass 2: 250; (1,000 - 250)/3 = 250; (750 - 333.33)/2 = 416.67/2,
  // the half cent dropped: 208.33; 416.67 - 500 is below 0: 0.
  expect_state_installments(25000, 25000, 20833, 0);
  EXPECT_EQ(line(W::installment3), 20833);
  EXPECT_EQ(line(W::installment4), 0);

  // Pass 1: 250, 250, (1,000 - 500)/2 = 250, 1,000 - 708.33 = 291.67;
  // pass 2: 250, 250, 250, 1,000 - 750 = 250.
  compute();
  expect_state_installments(25000, 25000, 25000, 25000);
  EXPECT_EQ(line(W::installment4), 25000);
}

TEST_F(NextYearEstimate, CreditSpillsFromStateIntoCityAndLowersWhatIsLeftToPay) {
  begin(1);
  put(L::applied_to_estimate, dollars(300));
  fix_line(W::balance_state, dollars(1000));
  fix_line(W::balance_city, dollars(400));
  compute();
  EXPECT_EQ(line(W::credit_applied), dollars(300));
  // State 1 is 250, all of it paid by the credit; the 50 left takes City 1
  // from 100 to 50.  What the credit pays counts as covered: State leaves
  // 750 for installments 2 to 4, City 350.
  // Pass 1 (empty lines): State 750/3 = 250, 750/2 = 375, 750;
  //   City 350/3 = 116.66, 350/2 = 175, 350.
  // Pass 2, each share of what the lines of pass 1 leave:
  //   State 2: 750/3 = 250, left 750 - 250 = 500; State 3: 500/2 = 250,
  //   left 500 - 375 = 125; State 4: 125.
  //   City 2: (400 - 50 - 50)/3 = 100, left 300 - 116.66 = 183.34;
  //   City 3: 183.34/2 = 91.67, left 183.34 - 175 = 8.34; City 4: 8.34.
  expect_state_installments(0, 25000, 25000, 12500);
  expect_city_installments(5000, 10000, 9167, 834);
  EXPECT_EQ(line(W::installment1), 5000);
  EXPECT_EQ(line(W::installment2), 35000);

  // Settled: the credit paid 250 of the State's 1,000 and 50 of the City's
  // 400; the installments bring the rest.
  compute();
  expect_state_installments(0, 25000, 25000, 25000);
  expect_city_installments(5000, 10000, 10000, 10000);
}

TEST_F(NextYearEstimate, OverriddenInstallmentKeepsItsFigureAndTakesNoCredit) {
  begin(1);
  put(L::applied_to_estimate, dollars(300));
  fix_line(W::required_state, dollars(1000));
  fix_line(W::installment1_state, dollars(100));
  compute();
  // The balance comes from the fixed required payment (no withholding).
  EXPECT_EQ(line(W::balance_state), dollars(1000));
  // State 1 stays 100 and is not credited; 900 is left: State 2 is 300, all
  // paid by the credit; 600 left: 300 and 300.
  expect_state_installments(dollars(100), 0, dollars(300), dollars(300));
  EXPECT_EQ(line(W::installment1), dollars(100));
}

TEST_F(NextYearEstimate, OverriddenNegativeBalanceNeitherPaysNorFeedsTheCredit) {
  begin(1);
  put(L::applied_to_estimate, dollars(300));
  fix_line(W::balance_state, dollars(-400));
  fix_line(W::balance_city, dollars(400));
  compute();
  // The State balance counts as 0: no State installments, and its negative
  // quarter does not add to the credit.  The 300 pays City 1 to 3 (100
  // each); City 4 is the 100 left.  Pass 2 gives the same.
  expect_state_installments(0, 0, 0, 0);
  expect_city_installments(0, 0, 0, dollars(100));
  EXPECT_EQ(line(W::installment4), dollars(100));
}

TEST_F(NextYearEstimate, ProjectionFromTheResidentReturn) {
  // The IT-201's computation computes the worksheet last.
  begin(1);
  put(L::wages, dollars(40000));
  put(L::state_withheld, dollars(1500));
  put(L::yonkers_resident, 'Y');
  set_line(W::import, 'X');
  recalc::compute_it201(f);
  // This year: 40,000 - 6,000 = 34,000; midpoint 34,025:
  // 665 + 21,025 x .07875 = 2,320.72 -> 2,321.
  ASSERT_EQ(get(L::net_state_tax), dollars(2321));

  EXPECT_EQ(line(W::import), ' ');
  EXPECT_EQ(line(W::wages), dollars(40000));
  EXPECT_EQ(line(W::other_income), 0);
  EXPECT_EQ(line(W::agi), dollars(40000));
  EXPECT_EQ(line(W::standard_deduction), dollars(6600));
  EXPECT_EQ(line(W::deduction), dollars(6600));
  EXPECT_EQ(line(W::taxable_income), dollars(33400));
  // Next year's rates: 659 + 20,900 x .0759375 = 2,246.09 -> 2,246.
  EXPECT_EQ(line(W::state_tax), dollars(2246));
  EXPECT_EQ(line(W::state_total), dollars(2246));
  EXPECT_EQ(line(W::est_state), dollars(2246));
  EXPECT_EQ(line(W::pct_state), 202140);  // 90% = 2,021.40
  EXPECT_EQ(line_text(W::prior_percent), "100%");
  EXPECT_EQ(line(W::prior_state), dollars(2321));
  EXPECT_EQ(line(W::required_state), 202140);
  EXPECT_EQ(line(W::withholding_state), dollars(1500));
  EXPECT_EQ(line(W::balance_state), 52140);  // 2,021.40 - 1,500
  // Pass 1: 130.35, 173.80, 260.70, 521.40; pass 2: 130.35,
  // (521.40 - 130.35)/3 = 130.35, (391.05 - 173.80)/2 = 108.62 (half cent
  // dropped), 217.25 - 260.70 below 0: 0.
  expect_state_installments(13035, 13035, 10862, 0);

  // Yonkers: 15% of 2,246 = 336.90, 90% = 303.21; this year's surcharge
  // 15% of 2,321 = 348.15.  Installments as above: 75.80, then
  // (303.21 - 75.80)/3 = 75.80, (227.41 - 101.07)/2 = 63.17, 0.
  EXPECT_EQ(line(W::yonkers_resident), 'Y');
  EXPECT_EQ(line(W::yonkers_surcharge), 33690);
  EXPECT_EQ(line(W::prior_yonkers), 34815);
  EXPECT_EQ(line(W::balance_yonkers), 30321);
  EXPECT_EQ(line(W::installment2_yonkers), 7580);
  EXPECT_EQ(line(W::installment3_yonkers), 6317);
  EXPECT_EQ(line(W::installment2), 13035 + 7580);

  // The import ran once: a changed wage on the return leaves it alone.
  put(L::wages, dollars(50000));
  recalc::compute_it201(f);
  EXPECT_EQ(line(W::wages), dollars(40000));
}

TEST_F(NextYearEstimate, ImportLeavesTheLinesThePreparerFixed) {
  begin(1);
  put(L::wages, dollars(30000));
  put(L::business, dollars(5000));
  put(L::total_income, dollars(35000));
  fix_line(W::business_income, dollars(8000));
  set_line(W::import, 'X');
  compute();
  EXPECT_EQ(line(W::wages), dollars(30000));
  EXPECT_EQ(line(W::business_income), dollars(8000));
  EXPECT_EQ(line(W::agi), dollars(38000));
}

TEST_F(NextYearEstimate, HighIncomeUsesTheWorksheetAndTheItemizedAdjustment) {
  begin(1);
  set_line(W::wages, dollars(120000));
  set_line(W::itemized, dollars(20000));
  set_line(W::dependents, 2);
  compute();
  // Adjustment: 25% of 20,000 = 5,000 x (20,000 / 50,000) = 2,000.
  EXPECT_EQ(line(W::itemized_adjustment), dollars(2000));
  EXPECT_EQ(line(W::deduction), dollars(18000));
  EXPECT_EQ(line(W::exemption), dollars(2000));
  EXPECT_EQ(line(W::taxable_income), dollars(100000));
  // Flat 100,000 x .0759375 = 7,593.75; schedule 659 + 87,500 x .0759375 =
  // 7,303.53; 7,303.53 + 290.22 x 20,000 / 50,000 = 7,419.618 -> 7,419.61.
  EXPECT_EQ(line(W::state_tax), 741961);
}

struct PriorYearCase {
  const char* name;
  char status;
  int32_t ny_agi;
  bool farmer;
  const char* before;  // the percentage text as the worksheet held it
  const char* percent;
  int32_t share;  // of next year's 3,000
  int32_t prior;  // this year's 2,500
  int32_t required;
};
const PriorYearCase kPriorYear[] = {
    {"at_150000", '1', dollars(150000), false, "110%", "100%", dollars(2700), dollars(2500), dollars(2500)},
    {"over_150000", '1', dollars(150000) + 1, false, "", "110%", dollars(2700), dollars(2750), dollars(2700)},
    {"separate_over_75000", '3', dollars(75000) + 1, false, "", "110%", dollars(2700), dollars(2750),
     dollars(2700)},
    {"joint_over_75000", '2', dollars(75000) + 1, false, "", "100%", dollars(2700), dollars(2500), dollars(2500)},
    // With the farmers' box marked the percentage text is not changed, and
    // this year's tax is raised to 110% when the text says so.  66.67% of
    // 3,000 = 2,000.10.
    {"farmer_keeps_100", '1', dollars(200000), true, "100%", "100%", 200010, dollars(2500), 200010},
    {"farmer_keeps_110", '1', dollars(100000), true, "110%", "110%", 200010, dollars(2750), 200010},
    {"farmer_keeps_blank", '1', dollars(200000), true, "", "    ", 200010, dollars(2500), 200010},
};

class NextYearEstimatePriorYear : public NextYearEstimate, public ::testing::WithParamInterface<PriorYearCase> {};

TEST_P(NextYearEstimatePriorYear, RequiredAnnualPayment) {
  const PriorYearCase& t = GetParam();
  begin(1, t.status);
  put(L::ny_agi, t.ny_agi);
  put(L::net_state_tax, dollars(2500));
  set_line(W::other_state_taxes, dollars(3000));  // next year's State tax, all of it
  if (t.farmer) set_line(W::farmer, 'X');
  recalc::put_text(ws(), W::prior_percent, t.before);
  compute();
  EXPECT_EQ(line(W::est_state), dollars(3000));
  EXPECT_EQ(line(W::pct_state), t.share);
  EXPECT_EQ(line_text(W::prior_percent), t.percent);
  EXPECT_EQ(line(W::prior_state), t.prior);
  EXPECT_EQ(line(W::required_state), t.required);
}

INSTANTIATE_TEST_SUITE_P(NextYearEstimate, NextYearEstimatePriorYear, ::testing::ValuesIn(kPriorYear),
                         [](const auto& i) { return std::string(i.param.name); });

struct CityEarningsCase {
  const char* name;
  int32_t wages, self_employment, tax;
};
const CityEarningsCase kCityEarnings[] = {
    // Earnings 2,500 under the 3,000 exclusion: wages' part 80% = 2,400,
    // self-employment's 600; nothing left of either.
    {"below_exclusion", dollars(2000), dollars(500), 0},
    // 12,000: exclusion 2,000, wages' part .6667 = 1,333.40;
    // 6,666.60 x .45% = 30.00 and (4,000 - 666.60) x .65% = 21.67.
    {"shared_exclusion", dollars(8000), dollars(4000), 5167},
    // A self-employment loss shares none of it: 2,000 x .45% = 9.00.
    {"self_employment_loss", dollars(5000), dollars(-6000), dollars(9)},
};

class NextYearEstimateCityEarnings : public NextYearEstimate, public ::testing::WithParamInterface<CityEarningsCase> {};

TEST_P(NextYearEstimateCityEarnings, NonresidentEarningsTax) {
  const CityEarningsCase& t = GetParam();
  begin(1);
  set_line(W::nyc_nonresident, 'Y');
  set_line(W::nyc_wages, t.wages);
  set_line(W::nyc_self_employment, t.self_employment);
  compute();
  EXPECT_EQ(line(W::nyc_earnings_tax), t.tax);
  EXPECT_EQ(line(W::city_total), t.tax);

  set_line(W::nyc_nonresident, 'N');
  compute();
  EXPECT_EQ(line(W::nyc_earnings_tax), 0);
}

INSTANTIATE_TEST_SUITE_P(NextYearEstimate, NextYearEstimateCityEarnings, ::testing::ValuesIn(kCityEarnings),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(NextYearEstimate, EarningsOfEveryNonresidentCopyAreTakenOver) {
  begin(1);
  ASSERT_GT(model::create_copy_from_xref(f, fields::NYC203::kForm), 0);
  ASSERT_GT(model::create_copy_from_xref(f, fields::NYC203::kForm), 0);
  ASSERT_GT(model::create_copy_from_xref(f, fields::Y203::kForm), 0);
  recalc::write_slot(f, posting::kCityWagesByEarner + 4, dollars(6000));
  recalc::write_slot(f, posting::kCityWagesByEarner + 8, dollars(9000));
  recalc::write_slot(f, posting::kCitySelfEmploymentByEarner + 4, dollars(1000));
  recalc::write_slot(f, posting::kYonkersWagesByEarner + 4, dollars(25000));
  set_line(W::import, 'X');
  compute();
  EXPECT_EQ(line(W::nyc_nonresident), 'Y');
  EXPECT_EQ(line(W::nyc_wages), dollars(15000));
  EXPECT_EQ(line(W::nyc_self_employment), dollars(1000));
  // 16,000: exclusion 2,000, wages' part .9375 = 1,875;
  // 13,125 x .45% = 59.06 and 875 x .65% = 5.69.
  EXPECT_EQ(line(W::nyc_earnings_tax), 6475);
  EXPECT_EQ(line(W::yonkers_nonresident), 'Y');
  EXPECT_EQ(line(W::yonkers_wages), dollars(25000));
  // 25,000 less the 1,000 exclusion, x .5%.
  EXPECT_EQ(line(W::yonkers_earnings_tax), dollars(120));
  EXPECT_EQ(line(W::yonkers_total), dollars(120));
}

TEST_F(NextYearEstimate, HouseholdCreditsAndCityTaxFollowNextYearsResidence) {
  begin(1, '2');
  put(L::city_resident, 'N');
  set_line(W::wages, dollars(14000));
  set_line(W::dependents, 2);
  set_line(W::nyc_resident, 'Y');
  compute();
  // 14,000 - 10,800 - 2,000 = 1,200; City 1,200 x .0257 = 30.84 -> 31;
  // State 1,200 x .0455 = 54.60 -> 55.
  EXPECT_EQ(line(W::taxable_income), dollars(1200));
  EXPECT_EQ(line(W::nyc_tax), dollars(31));
  EXPECT_EQ(line(W::state_tax), dollars(55));
  // Four members: State 45 + 4 x 15; City 4 x 50, though this year's
  // return is not a City resident's.
  EXPECT_EQ(line(W::household_credit), dollars(105));
  EXPECT_EQ(line(W::nyc_household_credit), dollars(200));
  EXPECT_EQ(line(W::nyc_net_tax), 0);
  EXPECT_EQ(line(W::state_tax_after_credits), 0);
  EXPECT_EQ(get(L::city_resident), 'N');

  // Moving out of the City next year: neither the City tax nor its credit.
  put(L::city_resident, 'Y');
  set_line(W::nyc_resident, 'N');
  compute();
  EXPECT_EQ(line(W::nyc_tax), 0);
  EXPECT_EQ(line(W::nyc_household_credit), 0);
  EXPECT_EQ(get(L::city_resident), 'Y');

  // The preparer's own City tax stands.
  set_line(W::nyc_resident, 'Y');
  fix_line(W::nyc_tax, dollars(500));
  compute();
  EXPECT_EQ(line(W::nyc_tax), dollars(500));
  EXPECT_EQ(line(W::nyc_taxes), dollars(500));
  EXPECT_EQ(line(W::nyc_net_tax), dollars(300));
}

TEST_F(NextYearEstimate, NonresidentReturnAllocatesTheStateTax) {
  begin(3);
  put(N::fed_wages, dollars(50000));
  put(N::fed_total_income, dollars(50000));
  put(N::fed_agi, dollars(50000));
  put(N::fed_nyagi, dollars(50000));
  put(N::income_percentage, 4000);  // 40.00%
  put(N::att_other_taxes, dollars(10));
  put(N::att_credits, dollars(5));
  put(N::applied_to_estimate, dollars(75));
  put(N::net_state_tax, dollars(900));
  set_line(W::import, 'X');
  compute();
  EXPECT_EQ(line(W::income_percentage), 4000);
  EXPECT_EQ(line(W::nyc_resident), ' ');
  EXPECT_EQ(line(W::agi), dollars(50000));
  // 50,000 - 6,600 = 43,400: 659 + 30,900 x .0759375 = 3,005.47 -> 3,005;
  // 40% = 1,202; + 10 other taxes - 5 other credits.
  EXPECT_EQ(line(W::state_tax), dollars(3005));
  EXPECT_EQ(line(W::state_tax_after_credits), dollars(1202));
  EXPECT_EQ(line(W::state_total), dollars(1207));
  EXPECT_EQ(line(W::prior_state), dollars(900));
  EXPECT_EQ(line(W::credit_applied), dollars(75));
}

TEST_F(NextYearEstimate, ShortReturnIncomeLines) {
  begin(2);
  put(S::wages, dollars(20000));
  put(S::interest_dividends, dollars(1000));
  put(S::refunds, dollars(200));
  put(S::unemployment, dollars(300));
  put(S::fedadj, dollars(100));
  put(S::bond_interest, dollars(50));
  put(S::othadd, dollars(25));
  put(S::othsub, dollars(40));
  put(S::net_state_tax, dollars(800));
  put(S::net_city_tax, dollars(300));
  put(S::city_earnings_tax, dollars(20));
  set_line(W::import, 'X');
  compute();
  EXPECT_EQ(line(W::other_income), dollars(1500));
  EXPECT_EQ(line(W::adjustments), dollars(100));
  // The short return takes its subtractions with the deductions.
  EXPECT_EQ(line(W::modifications), dollars(75));
  EXPECT_EQ(line(W::agi), dollars(21475));  // 20,000 + 1,500 - 100 + 75
  EXPECT_EQ(line(W::prior_state), dollars(800));
  EXPECT_EQ(line(W::prior_city), dollars(320));
  EXPECT_EQ(line(W::credit_applied), 0);
}

}  // namespace
}  // namespace ny94::test
