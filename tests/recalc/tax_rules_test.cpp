#include <gtest/gtest.h>

#include <string>

#include "recalc/schedules.h"
#include "tax_fixture.h"

namespace ny94::test {
namespace {

namespace mh = recalc::main_header;

TEST(Deductions, StandardDeductionByFilingStatus) {
  struct Case {
    char status, dependent;
    int32_t amount;
  };
  for (const Case c : {Case{'1', 'N', 600000}, Case{'1', 'Y', 280000}, Case{'2', 'Y', 950000}, Case{'3', 'N', 475000},
                       Case{'4', 'N', 700000}, Case{'5', 'N', 950000}, Case{' ', 'N', 0}}) {
    TaxFixture fx(c.status);
    fx.set(mh::dependent_of_another, c.dependent);
    EXPECT_EQ(recalc::standard_deduction(fx.f), c.amount) << c.status << c.dependent;
  }
}

TEST(Deductions, DependentExemptionIsAThousandEachUnlessClaimedElsewhere) {
  TaxFixture fx('2');
  fx.set(mh::dependents, 3);
  EXPECT_EQ(recalc::dependent_exemption(fx.f), 300000);
  fx.set(mh::dependent_of_another, 'Y');
  EXPECT_EQ(recalc::dependent_exemption(fx.f), 0);
}

TEST(Deductions, ItemizedAdjustmentPhasesInOverEachBand) {
  struct Case {
    char status;
    int32_t agi, itemized;
    char whole_dollar;
    int32_t adjustment;
  };
  for (const Case c : {
           Case{'1', 9999999, 4000000, 'N', 0}, Case{'1', 12500000, 4000000, 'N', 500000},
           Case{'1', 30000000, 4000000, 'N', 1000000}, Case{'2', 19999999, 4000000, 'N', 0},
           Case{'2', 20000000, 4000000, 'N', 0}, Case{'2', 25000000, 4000000, 'N', 1000000},
           Case{'5', 21000000, 4000000, 'N', 200000}, Case{'4', 14999999, 4000000, 'N', 0},
           Case{'4', 16000000, 4000000, 'N', 200000}, Case{'3', 47500000, 4000000, 'N', 1000000},
           Case{'1', 50000000, 4000000, 'N', 1500000}, Case{' ', 60000000, 4000000, 'N', 0},
           // Up to $525,000 the quarter is rounded before it is doubled;
           // above, half of the deductions is rounded once.
           Case{'2', 52500000, 4000200, 'Y', 2000200}, Case{'1', 52500001, 4000200, 'Y', 2000100},
       }) {
    TaxFixture fx(c.status, c.whole_dollar);
    EXPECT_EQ(recalc::itemized_adjustment(fx.f, c.agi, c.itemized), c.adjustment) << c.status << " " << c.agi;
  }
}

struct CreditCase {
  char status;
  int32_t income;
  int members;
  char whole_dollar;
  int32_t credit;
};

TEST(Deductions, StateHouseholdCreditBrackets) {
  for (const CreditCase c : {
           // Single: the members do not count; each bracket includes its limit.
           CreditCase{'1', 500000, 4, 'N', 7500}, CreditCase{'1', 500001, 4, 'N', 6000},
           CreditCase{'1', 700001, 4, 'N', 4500}, CreditCase{'1', 2500000, 4, 'N', 4000},
           CreditCase{'1', 2800000, 4, 'N', 2000}, CreditCase{'1', 2800001, 4, 'N', 0},
           CreditCase{'2', 500000, 3, 'N', 12000}, CreditCase{'2', 2000001, 3, 'N', 8000},
           CreditCase{'4', 2200001, 3, 'N', 7000}, CreditCase{'5', 2500001, 3, 'N', 5000},
           CreditCase{'2', 3200000, 3, 'N', 3000}, CreditCase{'2', 3200001, 3, 'N', 0},
           // Married separate: half, then whole dollars as configured.
           CreditCase{'3', 500000, 3, 'N', 6000}, CreditCase{'3', 3200000, 0, 'N', 750},
           CreditCase{'3', 3200000, 0, 'Y', 800}, CreditCase{'6', 500000, 3, 'N', 0},
       }) {
    SCOPED_TRACE(std::string(1, c.status) + " " + std::to_string(c.income) + c.whole_dollar);
    TaxFixture fx(c.status, c.whole_dollar);
    EXPECT_EQ(recalc::household_credit(fx.f, c.income, c.members), c.credit);
  }
}

TEST(Deductions, CityHouseholdCreditBrackets) {
  for (const CreditCase c : {
           // Each bracket stops below its limit.
           CreditCase{'1', 749999, 4, 'N', 1500}, CreditCase{'1', 750000, 4, 'N', 1000},
           CreditCase{'1', 999999, 4, 'N', 1000}, CreditCase{'1', 1000000, 4, 'N', 0},
           CreditCase{'2', 1499999, 3, 'N', 15000}, CreditCase{'4', 1500000, 3, 'N', 7500},
           CreditCase{'5', 1750000, 3, 'N', 4500}, CreditCase{'2', 2000000, 3, 'N', 0},
           CreditCase{'3', 1750000, 3, 'N', 2250}, CreditCase{'3', 1750000, 3, 'Y', 2300},
       }) {
    SCOPED_TRACE(std::string(1, c.status) + " " + std::to_string(c.income) + c.whole_dollar);
    TaxFixture fx(c.status, c.whole_dollar);
    EXPECT_EQ(recalc::city_household_credit(fx.f, c.income, c.members), c.credit);
  }
}

TEST(Deductions, NoHouseholdCreditWhenClaimedElsewhereOrNotACityResident) {
  TaxFixture claimed('2');
  claimed.set(mh::dependent_of_another, 'Y');
  EXPECT_EQ(recalc::household_credit(claimed.f, 500000, 3), 0);
  EXPECT_EQ(recalc::city_household_credit(claimed.f, 500000, 3), 0);
  for (const char answer : {'N', ' '}) {
    TaxFixture away('2');
    away.set(mh::city_resident, answer);
    EXPECT_EQ(recalc::city_household_credit(away.f, 500000, 3), 0) << answer;
    EXPECT_EQ(recalc::household_credit(away.f, 500000, 3), 12000) << answer;
  }
}

}  // namespace
}  // namespace ny94::test
