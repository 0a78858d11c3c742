// The short resident return computed end to end from the main return
// record.  Expected figures are worked out by hand from the form's rules
// and the 1994 rate schedules.
#include <gtest/gtest.h>

#include "recalc/it201.h"
#include "resident_fixture.h"
#include "support/amounts.h"

namespace ny94::test {
namespace {

namespace S = fields::IT200;

class ShortResident : public ResidentFixture, public ::testing::Test {
 protected:
  void SetUp() override { start_return(2); }
  void compute() { recalc::compute_short_resident(f); }
  // The overpayment is kept in the record beside the refund.
  int32_t overpayment() { return get(fields::IT201::overpayment); }
};

TEST_F(ShortResident, DependentsCountUnlessTheReturnSaysThereAreNone) {
  put(S::status, '1');
  put(S::wages, dollars(30000));
  put(S::dependents, 1);
  put(S::no_dependents, ' ');
  compute();
  EXPECT_EQ(get(S::no_dependents), 'N');
  EXPECT_EQ(get(S::dependent), 'N');
  EXPECT_EQ(get(S::dependent_exemption), dollars(1000));
  EXPECT_EQ(get(S::deductions), dollars(7000));
  // 30,000 - 6,000 - 1,000; midpoint 23,025: 665 + 10,025 x .07875 = 1,454.47.
  EXPECT_EQ(get(S::taxable_income), dollars(23000));
  EXPECT_EQ(get(S::state_tax), dollars(1454));

  put(S::no_dependents, 'Y');
  compute();
  EXPECT_EQ(get(S::dependents), 0);
  EXPECT_EQ(get(S::dependent_exemption), 0);
  EXPECT_EQ(get(S::state_tax), dollars(1533));
}

TEST_F(ShortResident, IncomeLinesToNewYorkAdjustedGrossIncome) {
  put(S::status, '1');
  put(S::wages, dollars(20000));
  put(S::interest, dollars(300));
  put(S::dividends, dollars(200));
  put(S::refunds, dollars(150));
  put(S::unemployment, dollars(1000));
  put(S::fedadj, dollars(650));
  put(S::bond_interest, dollars(40));
  put(S::othadd, dollars(10));
  put(S::othsub, dollars(100));
  compute();
  EXPECT_EQ(get(S::interest_dividends), dollars(500));
  EXPECT_EQ(get(S::total_income), dollars(21650));
  EXPECT_EQ(get(S::fed_agi), dollars(21000));
  EXPECT_EQ(get(S::ny_agi), dollars(21050));
  EXPECT_EQ(get(S::sub_refunds), dollars(150));
  // 6,000 standard + 150 refunds + 100 other subtractions.
  EXPECT_EQ(get(S::deductions), dollars(6250));
  EXPECT_EQ(get(S::taxable_income), dollars(14800));
}

TEST_F(ShortResident, SeparateReturnCountsTheSpousesIncomeForTheHouseholdCredit) {
  put(S::status, '3');
  put(S::wages, dollars(12000));
  put(S::household, 2);
  put(S::spouse_agi, dollars(9000));
  put(S::spouse_household, 1);
  compute();
  // 12,000 - 4,750; midpoint 7,275: 220 + 1,775 x .05 = 308.75 -> 309.
  EXPECT_EQ(get(S::state_tax), dollars(309));
  // Income 21,000, members 3: (50 + 3 x 10) / 2.
  EXPECT_EQ(get(S::household_credit), dollars(40));
  EXPECT_EQ(get(S::net_state_tax), dollars(269));

  put(S::status, '1');
  compute();
  EXPECT_EQ(get(S::spouse_agi), 0);
  EXPECT_EQ(get(S::spouse_household), 0);
}

TEST_F(ShortResident, JointCityResidentOwes) {
  put(S::status, '2');
  put(S::wages, dollars(21000));
  put(S::dependents, 2);
  put(S::household, 4);
  put(S::city_resident, 'Y');
  put(S::state_withheld, dollars(500));
  compute();
  // 21,000 - 9,500 - 2,000; midpoint 9,525 x .04 = 381; credit 50 + 4 x 10.
  EXPECT_EQ(get(S::net_state_tax), dollars(291));
  // City: 9,525 x .0251 = 239.08 -> 239; no City household credit at 21,000.
  EXPECT_EQ(get(S::city_tax), dollars(239));
  EXPECT_EQ(get(S::city_household_credit), 0);
  EXPECT_EQ(get(S::total_tax), dollars(530));
  EXPECT_EQ(get(S::amount_owed), dollars(30));
  EXPECT_EQ(get(S::refund), 0);
  EXPECT_EQ(overpayment(), 0);
}

TEST_F(ShortResident, CityTaxHasNoMinimum) {
  put(S::status, '1');
  put(S::wages, 602499);  // 24.99 of taxable income
  put(S::city_resident, 'Y');
  compute();
  EXPECT_EQ(get(S::taxable_income), 2499);
  // Midpoint 25.00 x .0251 = 0.63, to whole dollars 1.00.
  EXPECT_EQ(get(S::city_tax), dollars(1));
  EXPECT_EQ(get(S::city_household_credit), dollars(15));
  EXPECT_EQ(get(S::net_city_tax), 0);
}

TEST_F(ShortResident, YonkersResidentWithPropertyCreditIsOverpaid) {
  put(S::status, '1');
  put(S::wages, dollars(30000));
  put(S::yonkers_resident, 'Y');
  put(S::property_credit, dollars(33));
  put(S::state_withheld, dollars(1800));
  compute();
  // 15% of the 1,533 net State tax less the 33 credit.
  EXPECT_EQ(get(S::yonkers_surcharge), dollars(225));
  EXPECT_EQ(get(S::total_tax), dollars(1758));
  EXPECT_EQ(get(fields::IT201::ny_agi), dollars(1758)) << "the total is kept twice";
  EXPECT_EQ(get(S::total_payments), dollars(1833));
  EXPECT_EQ(overpayment(), dollars(75));
  EXPECT_EQ(get(S::refund), dollars(75));
  EXPECT_EQ(get(S::amount_owed), 0);
}

TEST_F(ShortResident, GuardedTaxableIncomeIsTaxed) {
  put(S::status, '1');
  put(S::wages, dollars(30000));
  put(S::taxable_income, dollars(20000));
  override_line(2, S::taxable_income);
  compute();
  EXPECT_EQ(get(S::taxable_income), dollars(20000));
  EXPECT_EQ(get(S::state_tax), dollars(1218));
}

TEST_F(ShortResident, PreparerBlockOnlyWhenTheReturnAsksForIt) {
  put(S::status, '1');
  options.preparer_name = "ANN PREPARER";
  put(S::preparer_marker, ' ');
  compute();
  EXPECT_EQ(get(S::preparer_marker), ' ');
  EXPECT_EQ(text(S::preparer_name), std::string(S::preparer_name.width, ' '));

  put(S::preparer_marker, 'Y');
  compute();
  EXPECT_EQ(text(S::preparer_name).substr(0, 12), "ANN PREPARER");
}

}  // namespace
}  // namespace ny94::test
