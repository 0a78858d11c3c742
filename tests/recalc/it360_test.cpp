// The IT-360.1 (form 15) on an IT-201 and on an IT-203: the City tax of the
// City resident period with its postings, the Yonkers surcharge of the
// Yonkers period written into the main return, and the months of
// residence.  No other supporting form is in these returns except where a
// test says so.  Every expected figure is worked out by hand from the
// form's rules and the 1994 rate schedules; the comments show the working.
#include <gtest/gtest.h>

#include "model/posting_area.h"
#include "nonresident_fixture.h"
#include "recalc/compute_form.h"
#include "recalc/it201.h"
#include "shell/consistency_stop.h"

namespace ny94::test {
namespace {

namespace T = fields::IT3601;
namespace R = fields::IT201;
namespace N = fields::IT203;

class It360 : public NonresidentFixture, public ::testing::Test {
 protected:
  void set(fields::Field field, int32_t v) { put_in(T::kForm, field, v); }
  int32_t at(fields::Field field) { return get_in(T::kForm, field); }
  void period(int start_month, int start_day, int end_month, int end_day) {
    set(T::start_month, start_month);
    set(T::start_day, start_day);
    set(T::end_month, end_month);
    set(T::end_day, end_day);
  }
  int32_t slot(int position) { return recalc::read_slot(f, position); }
  void expect_postings(int32_t tax, int32_t credit, int32_t net) {
    EXPECT_EQ(slot(posting::kPartYearCityTax), tax);
    EXPECT_EQ(slot(posting::kPartYearCityHouseholdCredit), credit);
    EXPECT_EQ(slot(posting::kPartYearNetCityTax), net);
  }
};

// An IT-201, single, 40,000 of wages and two dependents, who lived in the
// City and in Yonkers for part of the year.
class It360Resident : public It360 {
 protected:
  void SetUp() override {
    start_return(R::kForm);
    put(R::status, '1');
    put(R::wages, dollars(40000));
    put(R::dependents, 2);
    attach(T::kForm);
    set(T::city_wages, dollars(20000));
    set(T::yon_wages, dollars(10000));
    period(1, 1, 6, 20);
  }
};

TEST_F(It360Resident, CityTaxOfThePeriodAndYonkersSurchargeOnTheReturn) {
  recalc::compute_it201(f);
  // The return: 40,000 - 6,000 - 2,000 = 32,000; midpoint 32,025:
  // 665 + 19,025 x .07875 = 2,163.22 -> 2,163.
  ASSERT_EQ(get(R::net_state_tax), dollars(2163));

  EXPECT_EQ(at(T::fed_wages), dollars(40000));
  EXPECT_EQ(at(T::fed_total), dollars(40000));
  EXPECT_EQ(at(T::city_total), dollars(20000));
  EXPECT_EQ(at(T::yon_total), dollars(10000));
  EXPECT_EQ(at(T::fed_nyagi), dollars(40000));
  EXPECT_EQ(at(T::city_nyagi), dollars(20000));
  EXPECT_EQ(at(T::yon_nyagi), dollars(10000));

  // January 1 to June 20: 5 months, and one more for the 19 days.
  EXPECT_EQ(at(T::months), 6);
  // 6/11 of 1,000 = 545.4545 -> 545.45 for each of the 2 dependents.
  EXPECT_EQ(at(T::exemption_per_dependent), 54545);
  EXPECT_EQ(at(T::dependents), 2);
  EXPECT_EQ(at(T::dependent_exemptions), 109090);
  // 6/12 of the 6,000 standard deduction; no itemized deduction.
  EXPECT_EQ(at(T::period_std_deduction), dollars(3000));
  EXPECT_EQ(at(T::period_deduction), dollars(3000));
  // 20,000 - 3,000 - 1,090.90 = 15,909.10; midpoint 15,925:
  // 451 + 925 x .0428 = 490.59 -> 491.
  EXPECT_EQ(at(T::city_taxable_income), 1590910);
  EXPECT_EQ(at(T::city_tax), dollars(491));
  EXPECT_EQ(at(T::city_hh_credit), 0) << "the return is not a City resident's";
  EXPECT_EQ(at(T::net_city_tax), dollars(491));
  expect_postings(dollars(491), 0, dollars(491));

  // Yonkers: 2,163 less no credits; 10,000 of 40,000 = 2500; 540.75;
  // 15% = 81.1125 -> 81.11.
  EXPECT_EQ(at(T::res_base), dollars(2163));
  EXPECT_EQ(at(T::yon_ratio), 2500);
  EXPECT_EQ(at(T::yon_allocated_base), 54075);
  EXPECT_EQ(at(T::yon_surcharge), 8111);
  EXPECT_EQ(get(R::yonkers_partyear), 8111);
  EXPECT_EQ(get(R::city_yonkers_taxes), 8111);
  EXPECT_EQ(get(R::total_tax), dollars(2163) + 8111);
}

TEST_F(It360Resident, WholeDollarsRoundEachProratedAmount) {
  options.whole_dollar = 'Y';
  recalc::compute_it201(f);
  // 545.45 -> 545 a dependent; 20,000 - 3,000 - 1,090 = 15,910, the same
  // bracket.  Yonkers: 540.75 -> 541; 15% = 81.15 -> 81.
  EXPECT_EQ(at(T::exemption_per_dependent), dollars(545));
  EXPECT_EQ(at(T::city_taxable_income), dollars(15910));
  EXPECT_EQ(at(T::city_tax), dollars(491));
  EXPECT_EQ(at(T::yon_allocated_base), dollars(541));
  EXPECT_EQ(get(R::yonkers_partyear), dollars(81));
}

TEST_F(It360Resident, ResidentEarnedIncomeAndPropertyCreditsReduceTheYonkersBase) {
  // Only the IT-360.1 is computed here, on the return's lines as entered.
  put(R::ny_agi, dollars(40000));
  put(R::net_state_tax, dollars(2163));
  put(R::eic, dollars(100));
  put(R::property_credit, dollars(63));
  recalc::compute_it360(f);
  // 2,163 - 100 - 63 = 2,000; a quarter of it is 500; 15% = 75.
  EXPECT_EQ(at(T::res_tax_less_eic), dollars(2063));
  EXPECT_EQ(at(T::res_base), dollars(2000));
  EXPECT_EQ(at(T::yon_surcharge), dollars(75));
  EXPECT_EQ(at(T::nr_base), 0);
}

TEST_F(It360Resident, LossInTheYonkersPeriodGivesNoSurcharge) {
  // 10,000 of Yonkers wages less 12,000 of adjustments: -2,000 of New York
  // income in the Yonkers period.  The ratio is the period's income over
  // the year's, to four places half up, with no floor: -2,000 / 40,000 =
  // -0.05, + 0.00005 = -0.04995, x 10,000 = -499.5, cut to -499.  The
  // period's share of the 2,163 base is then none, not a negative
  // surcharge that would lower the return's tax.
  set(T::yon_adjustments, dollars(12000));
  recalc::compute_it201(f);
  ASSERT_EQ(at(T::yon_nyagi), dollars(-2000));
  ASSERT_EQ(at(T::res_base), dollars(2163));
  EXPECT_EQ(at(T::yon_ratio), -499);
  EXPECT_EQ(at(T::yon_allocated_base), 0);
  EXPECT_EQ(at(T::yon_surcharge), 0);
  EXPECT_EQ(get(R::yonkers_partyear), 0);
}

TEST(It360Household, CityHouseholdCreditIsProratedToTheCent) {
  NonresidentFixture fx;
  fx.start_return(R::kForm);
  fx.put(R::status, '1');
  fx.put(R::wages, dollars(7000));
  fx.put(R::city_resident, 'Y');
  fx.attach(T::kForm);
  fx.put_in(T::kForm, T::which_city, '1');
  fx.put_in(T::kForm, T::city_wages, dollars(3500));
  fx.put_in(T::kForm, T::start_month, 1);
  fx.put_in(T::kForm, T::end_month, 7);
  recalc::compute_it201(fx.f);
  // 6 months.  3,500 - 3,000 = 500; midpoint 525 x .0251 = 13.18 -> 13.
  // The year's credit (single, under 7,500) is 15; 6/11 of it is 8.1818 ->
  // 8.18; 4.82 is left.
  EXPECT_EQ(fx.get_in(T::kForm, T::city_taxable_income), dollars(500));
  EXPECT_EQ(fx.get_in(T::kForm, T::city_tax), dollars(13));
  EXPECT_EQ(fx.get_in(T::kForm, T::city_hh_credit), 818);
  EXPECT_EQ(fx.get_in(T::kForm, T::net_city_tax), 482);
  EXPECT_EQ(recalc::read_slot(fx.f, posting::kPartYearCityHouseholdCredit), 818);
  EXPECT_EQ(fx.get(R::yonkers_partyear), 0) << "a City-only form has no surcharge";
}

// The City part itself is the City residence of the period, so its
// household credit does not wait for the return's City resident answer:
// the IT-203 blanks that answer, and an IT-201 filer who moved into the
// City answers 'N'.  Joint, 12,000 of federal income, 3 members, 10,000 of
// City income from July 1 to December 31 (5 months, one more for the 30
// days = 6).  Deduction 6/12 of 9,500 = 4,750; 10,000 - 4,750 = 5,250;
// midpoint 5,275 x .0251 = 132.40 -> 132.  Credit for the year (under
// 15,000) 3 x 50 = 150; 6/11 of it 81.8181 -> 81.82; net 50.18.  A
// taxpayer claimed on another return gets no credit.
struct PeriodCreditCase {
  const char* name;
  int main_form;
  char claimed;
  int32_t credit, net;
};
const PeriodCreditCase kPeriodCredit[] = {
    {"nonresident_return", N::kForm, 'N', 8182, 5018},
    {"resident_not_city_resident", R::kForm, 'N', 8182, 5018},
    {"claimed_on_another_return", N::kForm, 'Y', 0, dollars(132)},
};

class It360PeriodCredit : public NonresidentFixture, public ::testing::TestWithParam<PeriodCreditCase> {};

TEST_P(It360PeriodCredit, CityHouseholdCreditOfTheResidencePeriod) {
  const PeriodCreditCase& t = GetParam();
  start_return(t.main_form);
  put(R::status, '2');
  put(R::dependent, t.claimed);
  put(R::household, 3);
  put(R::wages, dollars(12000));
  if (t.main_form == N::kForm) put(N::nys_wages, dollars(6000));
  if (t.main_form == R::kForm) put(R::city_resident, 'N');
  attach(T::kForm);
  put_in(T::kForm, T::which_city, '1');
  put_in(T::kForm, T::city_wages, dollars(10000));
  put_in(T::kForm, T::start_month, 7);
  put_in(T::kForm, T::start_day, 1);
  put_in(T::kForm, T::end_month, 12);
  put_in(T::kForm, T::end_day, 31);
  if (t.main_form == N::kForm) recalc::compute_it203(f);
  else recalc::compute_it201(f);
  EXPECT_EQ(get_in(T::kForm, T::city_tax), dollars(132));
  EXPECT_EQ(get_in(T::kForm, T::city_hh_credit), t.credit);
  EXPECT_EQ(get_in(T::kForm, T::net_city_tax), t.net);
  EXPECT_EQ(recalc::read_slot(f, posting::kPartYearCityHouseholdCredit), t.credit);
  EXPECT_EQ(recalc::read_slot(f, posting::kPartYearNetCityTax), t.net);
}

INSTANTIATE_TEST_SUITE_P(It360Household, It360PeriodCredit, ::testing::ValuesIn(kPeriodCredit), CaseName{});

// An IT-203, single: 40,000 of federal wages, 20,000 of them New York's.
// Tax 34,000 taxable: midpoint 34,025: 665 + 21,025 x .07875 = 2,320.72 ->
// 2,321; New York's half 1,160.50.  Six months in the City (July 1 to
// December 31: 5 months and one more for the 30 days) with 20,000 of City
// income; 8,000 of Yonkers income.
struct NonresidentCase {
  const char* name;
  char which;
  int32_t city_tax, net_city_tax;  // also posted
  int months;
  int32_t surcharge;
};

// City: 20,000 - 3,000 (6/12 of 6,000) = 17,000; midpoint 17,025:
// 451 + 2,025 x .0428 = 537.67 -> 538.  Yonkers: 2,321 x 8,000/40,000 =
// 464.20; 15% = 69.63.
const NonresidentCase kNonresident[] = {
    {"city_only", '1', dollars(538), dollars(538), 6, 0},
    {"yonkers_only", '2', 0, 0, 0, 6963},
    {"both", ' ', dollars(538), dollars(538), 6, 6963},
};

class It360Nonresident : public It360, public ::testing::WithParamInterface<NonresidentCase> {
 protected:
  void SetUp() override {
    start_return(N::kForm);
    put(N::status, '1');
    put(N::fed_wages, dollars(40000));
    put(N::nys_wages, dollars(20000));
    attach(T::kForm);
    set(T::city_wages, dollars(20000));
    set(T::yon_wages, dollars(8000));
    period(7, 1, 12, 31);
  }
};

TEST_P(It360Nonresident, CityAndYonkersPartsByTheFormsType) {
  const NonresidentCase& t = GetParam();
  set(T::which_city, t.which);
  recalc::compute_it203(f);
  ASSERT_EQ(get(N::tax_less_eic), dollars(2321));
  ASSERT_EQ(get(N::net_state_tax), 116050);

  EXPECT_EQ(at(T::months), t.months);
  EXPECT_EQ(at(T::period_deduction), t.months == 6 ? dollars(3000) : 0);
  EXPECT_EQ(at(T::city_tax), t.city_tax);
  EXPECT_EQ(at(T::net_city_tax), t.net_city_tax);
  expect_postings(t.city_tax, 0, t.net_city_tax);

  const bool yonkers = t.surcharge != 0;
  EXPECT_EQ(at(T::nr_tax), yonkers ? dollars(2321) : 0);
  EXPECT_EQ(at(T::nr_base), yonkers ? dollars(2321) : 0);
  EXPECT_EQ(at(T::yon_ratio), yonkers ? 2000 : 0);
  EXPECT_EQ(at(T::yon_allocated_base), yonkers ? 46420 : 0);
  EXPECT_EQ(at(T::res_base), 0) << "the resident return's lines stay empty";
  EXPECT_EQ(get(N::yonkers_partyear), t.surcharge);
  EXPECT_EQ(get(N::city_yonkers_taxes), t.surcharge);
  EXPECT_EQ(get(N::total_tax), 116050 + t.surcharge);
}

INSTANTIATE_TEST_SUITE_P(It360Types, It360Nonresident, ::testing::ValuesIn(kNonresident), CaseName{});

TEST_F(It360, NonresidentBaseIsTheTaxLessTheAttachmentsCreditsPlusItsOtherTaxes) {
  start_return(N::kForm);
  attach(T::kForm);
  set(T::yon_wages, dollars(5000));
  put(N::tax_less_eic, dollars(900));
  put(N::att_credits, dollars(1000));
  put(N::att_other_taxes, dollars(300));
  put(N::fed_nyagi, dollars(10000));
  recalc::compute_it360(f);
  // max(0, 900 - 1,000) + 300 = 300; half of it 150; 15% = 22.50.
  EXPECT_EQ(at(T::nr_tax_less_credits), 0);
  EXPECT_EQ(at(T::nr_base), dollars(300));
  EXPECT_EQ(at(T::yon_ratio), 5000);
  EXPECT_EQ(get(N::yonkers_partyear), 2250);
}

// Months of City residence: whole months, one more from a 14-day
// difference of the days, never below 0 or above 11.
struct MonthsCase {
  const char* name;
  int start_month, start_day, end_month, end_day;
  int months;
};

const MonthsCase kMonths[] = {
    {"nineteen_days_add_a_month", 3, 1, 8, 20, 6},
    {"thirteen_days_add_nothing", 3, 1, 8, 14, 5},
    {"fourteen_days_add_a_month", 3, 1, 8, 15, 6},
    {"end_day_before_start_day", 3, 20, 8, 5, 5},
    {"whole_year_capped_at_eleven", 1, 1, 12, 31, 11},
    {"end_before_start_is_none", 9, 20, 3, 1, 0},
};

class It360Months : public It360, public ::testing::WithParamInterface<MonthsCase> {};

TEST_P(It360Months, MonthsOfResidence) {
  const MonthsCase& t = GetParam();
  start_return(N::kForm);
  put(N::status, '1');
  attach(T::kForm);
  period(t.start_month, t.start_day, t.end_month, t.end_day);
  recalc::compute_it360(f);
  EXPECT_EQ(at(T::months), t.months);
  // The standard deduction of the period follows: 6,000 x months / 12.
  EXPECT_EQ(at(T::period_std_deduction), dollars(500) * t.months);
}

INSTANTIATE_TEST_SUITE_P(It360Boundaries, It360Months, ::testing::ValuesIn(kMonths), CaseName{});

TEST_F(It360, OverriddenMonthsAndCityTaxAreKept) {
  start_return(N::kForm);
  put(N::status, '1');
  put(N::dependents, 1);
  attach(T::kForm);
  period(1, 1, 12, 31);
  set(T::months, 3);
  override_line(T::kForm, T::months);
  set(T::city_tax, dollars(40));
  override_line(T::kForm, T::city_tax);
  recalc::compute_it360(f);
  // 3/11 of 1,000 = 272.7272 -> 272.73; 3/12 of 6,000 = 1,500.  No
  // income: the single credit of 15 for the year, 3/11 of it 4.0909 ->
  // 4.09, leaves 35.91 of the kept 40.
  EXPECT_EQ(at(T::months), 3);
  EXPECT_EQ(at(T::exemption_per_dependent), 27273);
  EXPECT_EQ(at(T::period_std_deduction), dollars(1500));
  EXPECT_EQ(at(T::city_tax), dollars(40));
  expect_postings(dollars(40), 409, 3591);
}

TEST_F(It360, CityItemizedDeductionWithTheLimitationWorksheet) {
  start_return(R::kForm);
  put(R::status, '1');
  put(R::item_medical, dollars(1000));
  put(R::item_taxes, dollars(5000));
  put(R::item_interest, dollars(4000));
  put(R::itemized_income_taxes, dollars(3000));
  put(R::itemized_additions, dollars(500));
  attach(fields::ITEMLIM::kForm);
  recalc::write_slot(f, posting::kItemizedLimitation, dollars(1000));
  recalc::write_slot(f, posting::kCityItemizedLimitation, dollars(400));
  recalc::write_slot(f, posting::kCityIncomeTaxSubtraction, dollars(1200));
  attach(T::kForm);
  set(T::city_wages, dollars(20000));
  set(T::city_item_taxes, dollars(2500));
  set(T::city_item_interest, dollars(2000));
  set(T::city_item_gifts, dollars(500));
  set(T::city_item_additions, dollars(200));
  period(1, 1, 7, 1);
  recalc::compute_it360(f);
  // Federal: 10,000 - 1,000 - 3,000 + 500 = 6,500.
  EXPECT_EQ(at(T::fed_item_total), dollars(10000));
  EXPECT_EQ(at(T::fed_item_limitation), dollars(1000));
  EXPECT_EQ(at(T::fed_item_income_taxes), dollars(3000));
  EXPECT_EQ(at(T::fed_item_less_taxes), dollars(6000));
  EXPECT_EQ(at(T::fed_item_before_adj), dollars(6500));
  // City: 5,000 - 400 - 1,200 + 200 = 3,600, more than 6/12 of 6,000.
  EXPECT_EQ(at(T::city_item_total), dollars(5000));
  EXPECT_EQ(at(T::city_item_limitation), dollars(400));
  EXPECT_EQ(at(T::city_item_income_taxes), dollars(1200));
  EXPECT_EQ(at(T::city_item_less_taxes), dollars(3400));
  EXPECT_EQ(at(T::city_item_adj), 0);
  EXPECT_EQ(at(T::city_itemized), dollars(3600));
  EXPECT_EQ(at(T::period_deduction), dollars(3600));
  EXPECT_EQ(at(T::city_taxable_income), dollars(16400));

  // The preparer's City income taxes stand over the worksheet's.
  set(T::city_item_income_taxes, dollars(1000));
  override_line(T::kForm, T::city_item_income_taxes);
  recalc::compute_it360(f);
  EXPECT_EQ(at(T::city_item_less_taxes), dollars(3600));
  EXPECT_EQ(at(T::city_itemized), dollars(3800));
}

TEST_F(It360, YonkersOnlyClearsTheWorksheetsCityIncomeTaxesWithTheRestOfTheCityPart) {
  start_return(R::kForm);
  put(R::status, '1');
  attach(fields::ITEMLIM::kForm);
  recalc::write_slot(f, posting::kCityIncomeTaxSubtraction, dollars(1200));
  attach(T::kForm);
  set(T::city_item_taxes, dollars(2500));
  recalc::compute_it360(f);
  ASSERT_EQ(at(T::city_item_income_taxes), dollars(1200)) << "taken from the worksheet while the City part counts";

  set(T::which_city, '2');
  recalc::compute_it360(f);
  EXPECT_EQ(at(T::city_item_income_taxes), 0);
  EXPECT_EQ(at(T::city_item_total), 0);
  EXPECT_EQ(at(T::city_item_taxes), dollars(2500)) << "the preparer's entry stays";
}

TEST_F(It360, ShortResidentReturnStopsTheProgram) {
  start_return(fields::IT200::kForm);
  EXPECT_EXIT(shell::stop_on_consistency_check([&] {
                recalc::compute_it360(f);
                return 0;
              }),
              ::testing::ExitedWithCode(3),
              "Assertion failed: \n360.1 NOT SUPPORTED BY OTHER THAN IT-201/IT-203, file NYrecalc, line [0-9]+\n"
              "abnormal program termination");
}

}  // namespace
}  // namespace ny94::test
