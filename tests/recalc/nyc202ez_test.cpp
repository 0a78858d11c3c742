// The NYC-202EZ: its income from the IT-201 and the income limit by months
// of business that decides whether the short form's payment lines stand.
#include <gtest/gtest.h>

#include <string>

#include "city_fixture.h"

namespace ny94::test {
namespace {

namespace Z = fields::NYC202EZ;
namespace M = fields::IT201;

class Nyc202ez : public CityFixture, public ::testing::Test {
 protected:
  void SetUp() override { copy = add(Z::kForm); }
  int32_t line(fields::Field field) { return at(copy, field); }
  int copy = 0;
};

// Income on the IT-201's business line; prepayments of $500 of which $200
// go to next year's estimate.
struct LimitCase {
  const char* name;
  int32_t income;
  int months;
  int32_t limit;       // after the computation
  bool payments_stand;
  int months_after;
};
const LimitCase kLimits[] = {
    {"over_25000_clears_everything", 2500001, 12, 0, false, 0},
    {"at_25000_in_a_full_year", dollars(25000), 12, dollars(25000), true, 12},
    // 19,371 - 19,271 = 100: within $100 of the one-month limit.
    {"within_100_of_one_month", dollars(19371), 1, dollars(19271), true, 1},
    {"over_100_above_one_month", 1937101, 1, dollars(19271), false, 1},
    {"six_months", dollars(21975), 6, dollars(21875), true, 6},
    {"months_capped_at_twelve", dollars(24000), 15, dollars(25000), true, 12},
};

class Nyc202ezLimit : public Nyc202ez, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(Nyc202ezLimit, PaymentLinesStandWithinTheLimitForTheMonths) {
  const LimitCase& tc = GetParam();
  put(M::business, tc.income);
  set(copy, Z::months, tc.months);
  set(copy, Z::prepaid, dollars(500));
  set(copy, Z::credited, dollars(200));
  set(copy, Z::from_1993, dollars(50));
  compute(copy);
  EXPECT_EQ(line(Z::l8_income), tc.income);
  EXPECT_EQ(slot(posting::kBusinessTaxableIncome), tc.income);
  EXPECT_EQ(line(Z::months), tc.months_after);
  EXPECT_EQ(line(Z::limit), tc.limit);
  if (tc.payments_stand) {
    EXPECT_EQ(line(Z::prepaid), dollars(500));
    EXPECT_EQ(line(Z::refund), dollars(300));
    EXPECT_EQ(line(Z::from_1993), dollars(50));
    EXPECT_EQ(slot(posting::kBusinessOverpayment), dollars(200));
  } else {
    for (const fields::Field l : {Z::prepaid, Z::credited, Z::refund, Z::from_1993}) EXPECT_EQ(line(l), 0);
    EXPECT_EQ(slot(posting::kBusinessOverpayment), 0) << "nothing is carried to the estimate";
  }
}

INSTANTIATE_TEST_SUITE_P(Nyc202ezLimits, Nyc202ezLimit, ::testing::ValuesIn(kLimits),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(Nyc202ez, WithoutMonthsTheTypedLimitCounts) {
  put(M::business, dollars(15000));
  set(copy, Z::limit, dollars(14950));
  set(copy, Z::prepaid, dollars(100));
  compute(copy);
  EXPECT_EQ(line(Z::limit), dollars(14950));
  EXPECT_EQ(line(Z::refund), dollars(100));
}

TEST_F(Nyc202ez, IncomeLinesFromTheMainReturnAndThePostingArea) {
  put(M::business, dollars(8000));
  put(M::othgains, dollars(1000));
  put(M::rents, dollars(500));
  set_slot(posting::kBusinessIncomeTaxes, dollars(300));
  set(copy, Z::l2_farm, dollars(200));
  set(copy, Z::l5_other, dollars(100));
  compute(copy);
  EXPECT_EQ(line(Z::l1_profit), dollars(8000));
  // Lines 2 to 5: 200 + 1,000 + 500 + 100.
  EXPECT_EQ(line(Z::l6_total), dollars(1800));
  EXPECT_EQ(line(Z::l7_taxes), dollars(300));
  EXPECT_EQ(line(Z::l8_income), dollars(10100));

  set(copy, Z::l1_profit, dollars(7000));
  override_line(Z::kForm, Z::l1_profit);
  compute(copy);
  EXPECT_EQ(line(Z::l8_income), dollars(9100));
}

}  // namespace
}  // namespace ny94::test
