// The NYC-203 and the Y-203, one copy per earner: the allocations, the
// exclusion brackets of each city, part-year proration, and the taxes the
// copies post into the main return.
#include <gtest/gtest.h>

#include <string>

#include "city_fixture.h"
#include "model/delete_copy.h"
#include "recalc/recalc.h"

namespace ny94::test {
namespace {

namespace N = fields::NYC203;
namespace Y = fields::Y203;
namespace M = fields::IT201;

// The lines of one earner's year on either form.
struct YearLines {
  fields::Field earner, full_year, wages, total_days, holidays, vacation, days_outside;
  fields::Field net_earnings, payroll_all, payroll_city, receipts_all, receipts_city;
};
constexpr YearLines kNyc203Year = {N::earner,       N::full_year,   N::wages,        N::total_days,
                                   N::holidays,     N::vacation,    N::days_outside, N::net_earnings,
                                   N::payroll_all,  N::payroll_city, N::receipts_all, N::receipts_city};
constexpr YearLines kY203Year = {Y::earner,      Y::full_year,    Y::wages,        Y::total_days,
                                 Y::holidays,    Y::vacation,     Y::days_outside, Y::net_earnings,
                                 Y::payroll_all, Y::payroll_city, Y::receipts_all, Y::receipts_city};

class EarningsTax : public CityFixture, public ::testing::Test {
 protected:
  // One earner's year: wages of $20,000 over 250 days, 20 not worked and
  // 46 outside the City, so 184 of 230 days (80.00%) in the City; net
  // earnings of $5,000 with payroll 50.00% and receipts 25.00% in the City.
  void fill_year(int copy, const YearLines& l) {
    set(copy, l.earner, '1');
    set(copy, l.full_year, 'X');
    set(copy, l.wages, dollars(20000));
    set(copy, l.total_days, 250);
    set(copy, l.holidays, 10);
    set(copy, l.vacation, 10);
    set(copy, l.days_outside, 46);
    set(copy, l.net_earnings, dollars(5000));
    set(copy, l.payroll_all, dollars(20000));
    set(copy, l.payroll_city, dollars(10000));
    set(copy, l.receipts_all, dollars(40000));
    set(copy, l.receipts_city, dollars(10000));
  }
};

class Nyc203 : public EarningsTax {};
class Y203 : public EarningsTax {};

TEST_F(Nyc203, FullYearSharesTheExclusion) {
  const int copy = add(N::kForm);
  fill_year(copy, kNyc203Year);
  compute(copy);
  EXPECT_EQ(at(copy, N::days_worked), 230);
  EXPECT_EQ(at(copy, N::days_in_city), 184);
  EXPECT_EQ(at(copy, N::ratio), 8000);
  EXPECT_EQ(at(copy, N::wages_taxed), dollars(16000));
  // Factors: receipts always, payroll present: (5000 + 2500) / 2.
  EXPECT_EQ(at(copy, N::average), 3750);
  EXPECT_EQ(at(copy, N::earnings_taxed), 187500);
  // 17,875 is below 20,000: exclusion 2,000.  Wages' part: 16,000 / 17,875
  // = .8951, 2,000 x .8951 = 1,790.20; taxable wages 14,209.80 x .45% =
  // 63.94; the rest, 209.80, off 1,875: 1,665.20 x .65% = 10.82.
  EXPECT_EQ(at(copy, N::exclusion), dollars(2000));
  EXPECT_EQ(at(copy, N::wage_exclusion), 179020);
  EXPECT_EQ(at(copy, N::wage_tax), 6394);
  EXPECT_EQ(at(copy, N::earnings_exclusion), 20980);
  EXPECT_EQ(at(copy, N::earnings_tax), 1082);
  EXPECT_EQ(at(copy, N::tax), 7476);
  EXPECT_EQ(at(copy, N::months), 0) << "a full-year copy has no period";
  EXPECT_EQ(text_at(copy, N::period_start), "        ");
  // Copy 1's postings: code, tax, wages and earnings subject to tax.
  EXPECT_EQ(f.ret.posting[posting::kCityEarnings.code + 1 - posting::kFirst], '1');
  EXPECT_EQ(slot(posting::kCityEarningsTax + 4), 7476);
  EXPECT_EQ(slot(posting::kCityEarnings.amounts[1] + 4), dollars(16000));
  EXPECT_EQ(slot(posting::kCityEarnings.amounts[2] + 4), 187500);
}

TEST_F(Y203, FullYearTaxesTheTotalAfterTheExclusion) {
  const int copy = add(Y::kForm);
  fill_year(copy, kY203Year);
  compute(copy);
  EXPECT_EQ(at(copy, Y::wages_taxed), dollars(16000));
  EXPECT_EQ(at(copy, Y::average), 3750);
  // 17,875 - 2,000 = 15,875 x .5% = 79.375, to 79.38.
  EXPECT_EQ(at(copy, Y::exclusion), dollars(2000));
  EXPECT_EQ(at(copy, Y::taxable), 1587500);
  EXPECT_EQ(at(copy, Y::tax), 7938);
  EXPECT_EQ(slot(posting::kYonkersEarningsTax + 4), 7938);
  EXPECT_EQ(slot(posting::kYonkersEarnings.amounts[2] + 4), 187500);
}

TEST_F(Y203, CountsOnlyTheFactorsTheBusinessHas) {
  // Property alone, 50.00% in the City: the NYC-203 counts receipts as
  // well and halves it, the Y-203 counts only the property.
  const int city = add(N::kForm);
  const int yonkers = add(Y::kForm);
  for (const int copy : {city, yonkers}) {
    set(copy, copy == city ? N::property_all : Y::property_all, dollars(100000));
    set(copy, copy == city ? N::property_city : Y::property_city, dollars(50000));
    set(copy, copy == city ? N::net_earnings : Y::net_earnings, dollars(8000));
    compute(copy);
  }
  EXPECT_EQ(at(city, N::average), 2500);
  EXPECT_EQ(at(city, N::city_earnings), dollars(2000));
  EXPECT_EQ(at(yonkers, Y::average), 5000);
  EXPECT_EQ(at(yonkers, Y::city_earnings), dollars(4000));

  // No factor at all: no average, and the typed line stays.
  set(yonkers, Y::property_all, 0);
  set(yonkers, Y::earnings_taxed, dollars(700));
  compute(yonkers);
  EXPECT_EQ(at(yonkers, Y::average), 0);
  EXPECT_EQ(at(yonkers, Y::earnings_taxed), dollars(700));
}

// Totals typed on the line subject to tax (no allocation), at the edges of
// the brackets: the NYC-203's brackets stop below their upper ends, the
// Y-203's take them in.
struct ExclusionCase {
  const char* name;
  int32_t total;
  int32_t nyc203, y203;
};
const ExclusionCase kExclusions[] = {
    {"below_10000", 999999, dollars(3000), dollars(3000)},
    {"at_10000", dollars(10000), dollars(2000), dollars(3000)},
    {"at_20000", dollars(20000), dollars(1000), dollars(2000)},
    {"at_30000", dollars(30000), 0, dollars(1000)},
    {"over_30000", 3000001, 0, 0},
};

class Nyc203Y203Exclusion : public EarningsTax, public ::testing::WithParamInterface<ExclusionCase> {};

TEST_P(Nyc203Y203Exclusion, BracketsOfEachCity) {
  const ExclusionCase& tc = GetParam();
  const int city = add(N::kForm);
  const int yonkers = add(Y::kForm);
  set(city, N::wages_taxed, tc.total);
  set(yonkers, Y::wages_taxed, tc.total);
  compute(city);
  compute(yonkers);
  EXPECT_EQ(at(city, N::total), tc.total);
  EXPECT_EQ(at(city, N::exclusion), tc.nyc203);
  EXPECT_EQ(at(yonkers, Y::exclusion), tc.y203);
}

INSTANTIATE_TEST_SUITE_P(Nyc203Y203Exclusions, Nyc203Y203Exclusion, ::testing::ValuesIn(kExclusions),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(Nyc203, PartYearKeepsTheExclusionForTheMonthsOutside) {
  const int copy = add(N::kForm);
  set(copy, N::part_year, 'X');
  set_text(copy, N::period_start, "01-01-94");
  set_text(copy, N::period_end, "10-27-94");  // day 300 of the year
  set(copy, N::wages_taxed, dollars(9000));
  compute(copy);
  // 300 days: 10 months; 3,000 x 2 / 12 = 500.
  EXPECT_EQ(at(copy, N::months), 10);
  EXPECT_EQ(at(copy, N::exclusion), dollars(500));
  // Wages alone take all of it: 8,500 x .45% = 38.25.
  EXPECT_EQ(at(copy, N::tax), 3825);

  // Empty dates stand for the whole year: 365 days, 12 months, nothing left.
  set_text(copy, N::period_start, "");
  set_text(copy, N::period_end, "");
  compute(copy);
  EXPECT_EQ(text_at(copy, N::period_start), "01/01/94");
  EXPECT_EQ(text_at(copy, N::period_end), "12/31/94");
  EXPECT_EQ(at(copy, N::months), 12);
  EXPECT_EQ(at(copy, N::exclusion), 0);

  // Months overridden by the preparer count as typed: 4 months keep 8/12.
  set(copy, N::months, 4);
  override_line(N::kForm, N::months);
  compute(copy);
  EXPECT_EQ(at(copy, N::exclusion), dollars(2000));
}

TEST_F(Y203, PartYearAndAPeriodEndingBeforeItStarts) {
  const int copy = add(Y::kForm);
  set(copy, Y::part_year, 'X');
  set_text(copy, Y::period_start, "03-01-94");
  set_text(copy, Y::period_end, "05-14-94");  // 75 days: 2 months and 15 days
  set(copy, Y::wages_taxed, dollars(10000));
  compute(copy);
  EXPECT_EQ(at(copy, Y::months), 3);
  // 3,000 x 9 / 12 = 2,250; (10,000 - 2,250) x .5% = 38.75.
  EXPECT_EQ(at(copy, Y::exclusion), dollars(2250));
  EXPECT_EQ(at(copy, Y::tax), 3875);

  set_text(copy, Y::period_end, "02-01-94");
  compute(copy);
  EXPECT_EQ(at(copy, Y::months), 0) << "no days";
  EXPECT_EQ(at(copy, Y::exclusion), dollars(3000)) << "no proration without months";
}

// Two earners on one IT-201: both taxes add into its City and Yonkers
// lines; deleting the first earner's copy moves the second's postings down
// to copy number 1.
TEST_F(Nyc203, TwoEarnersPostIntoTheMainReturnAndSurviveADeletion) {
  put(M::status, '2');
  const int first = add(N::kForm);
  const int second = add(N::kForm);
  const int yonkers = add(Y::kForm);
  set(first, N::earner, '1');
  set(first, N::wages_taxed, dollars(40000));   // no exclusion: .45% = 180
  set(second, N::earner, '2');
  set(second, N::wages_taxed, dollars(35000));  // 157.50
  set(yonkers, Y::earner, '2');
  set(yonkers, Y::wages_taxed, dollars(31000));  // .5% = 155
  recalc::recalc_all(f);
  EXPECT_EQ(get(M::city_earnings_tax), dollars(180) + 15750);
  EXPECT_EQ(get(M::yonkers_earnings_tax), dollars(155));

  model::delete_copy(f, first, true);
  model::compact_copy_list(f);
  ASSERT_EQ(copies(N::kForm), 1);
  const int left = model::find_copy(f, N::kForm, 1);
  ASSERT_GT(left, 0);
  EXPECT_EQ(at(left, N::earner), '2') << "the second earner is copy number 1 now";
  EXPECT_EQ(f.ret.posting[posting::kCityEarnings.code + 1 - posting::kFirst], '2');
  EXPECT_EQ(slot(posting::kCityEarningsTax + 4), 15750);
  EXPECT_EQ(slot(posting::kCityEarnings.amounts[1] + 4), dollars(35000));
  EXPECT_EQ(get(M::city_earnings_tax), 0) << "the line the deleted copy fed is cleared";

  recalc::recalc_all(f);
  EXPECT_EQ(get(M::city_earnings_tax), 15750);
  EXPECT_EQ(get(M::yonkers_earnings_tax), dollars(155));
  EXPECT_EQ(s.records.line_flags[M::kForm][M::city_earnings_tax.index], left);
}

TEST_F(Nyc203, ShortReturnSumsTheEarnersToo) {
  start_return(fields::IT200::kForm);
  const int first = add(N::kForm);
  const int second = add(N::kForm);
  set(first, N::wages_taxed, dollars(40000));
  set(second, N::wages_taxed, dollars(40000));
  recalc::recalc_all(f);
  EXPECT_EQ(get(fields::IT200::city_earnings_tax), dollars(360));
}

}  // namespace
}  // namespace ny94::test
