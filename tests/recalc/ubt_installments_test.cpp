// The NYC-5UB: the estimated business tax spread over the installments of
// the pattern marked, and the 1994 overpayment applied to them in order.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "city_fixture.h"

namespace ny94::test {
namespace {

namespace E = fields::NYC5UB;
namespace U = fields::NYC202;

class UbtInstallments : public CityFixture, public ::testing::Test {
 protected:
  void SetUp() override { copy = add(E::kForm); }
  int32_t line(fields::Field field) { return at(copy, field); }
  int copy = 0;
};

// Income of $50,000 taken over from the business form: tax 4% = $2,000;
// overpayment of $700 applied.
struct PatternCase {
  const char* name;
  fields::Field box;
  int32_t installment;
  std::array<int32_t, 4> due, applied, pay;
};
const PatternCase kPatterns[] = {
    // 25% each; the fourth takes 2,000 - 1,500.
    {"four_from_april", E::from_april, 50000,
     {50000, 50000, 50000, 50000}, {50000, 20000, 0, 0}, {0, 30000, 50000, 50000}},
    // 50%: September and January.
    {"two_from_september", E::from_september, 100000,
     {0, 0, 100000, 100000}, {0, 0, 70000, 0}, {0, 0, 30000, 100000}},
    // A third to the cent, 666.67; January 2,000 - 1,333.34 = 666.66.
    {"three_from_june", E::from_june, 66667,
     {0, 66667, 66667, 66666}, {0, 66667, 3333, 0}, {0, 0, 63334, 66666}},
    {"january_only", E::january_only, 200000,
     {0, 0, 0, 200000}, {0, 0, 0, 70000}, {0, 0, 0, 130000}},
};

class UbtInstallmentsPattern : public UbtInstallments, public ::testing::WithParamInterface<PatternCase> {};

TEST_P(UbtInstallmentsPattern, SpreadsTheTaxAndAppliesTheOverpayment) {
  const PatternCase& tc = GetParam();
  set_slot(posting::kBusinessTaxableIncome, dollars(50000));
  set_slot(posting::kBusinessOverpayment, dollars(700));
  set(copy, E::import, 'X');
  set(copy, tc.box, 'X');
  compute(copy);
  EXPECT_EQ(line(E::import), ' ') << "the take-over happens once";
  EXPECT_EQ(line(E::taxable_income), dollars(50000));
  EXPECT_EQ(line(E::estimated_tax), dollars(2000));
  EXPECT_EQ(line(E::installment_tax), dollars(2000));
  EXPECT_EQ(line(E::installment), tc.installment);
  EXPECT_EQ(line(E::overpayment), dollars(700));
  EXPECT_EQ(line(E::balance), dollars(1300));
  const fields::Field due[] = {E::april_due, E::june_due, E::september_due, E::january_due};
  const fields::Field applied[] = {E::april_applied, E::june_applied, E::september_applied, E::january_applied};
  const fields::Field pay[] = {E::april_pay, E::june_pay, E::september_pay, E::january_pay};
  for (size_t k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(line(due[k]), tc.due[k]);
    EXPECT_EQ(line(applied[k]), tc.applied[k]);
    EXPECT_EQ(line(pay[k]), tc.pay[k]);
  }
}

INSTANTIATE_TEST_SUITE_P(UbtInstallmentsPatterns, UbtInstallmentsPattern, ::testing::ValuesIn(kPatterns),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(UbtInstallments, NoPatternMarkedLeavesNothingToPay) {
  set(copy, E::installment_income, dollars(10000));
  set_slot(posting::kBusinessOverpayment, dollars(100));
  compute(copy);
  EXPECT_EQ(line(E::installment_tax), dollars(400));
  EXPECT_EQ(line(E::installment), 0);
  for (const fields::Field l : {E::april_due, E::april_applied, E::april_pay, E::january_due, E::january_pay})
    EXPECT_EQ(line(l), 0);
  EXPECT_EQ(line(E::balance), dollars(300));
}

TEST_F(UbtInstallments, OverpaymentBeyondTheTaxLeavesNoBalance) {
  set(copy, E::installment_income, dollars(10000));   // tax 400
  set(copy, E::from_april, 'X');
  set_slot(posting::kBusinessOverpayment, dollars(1000));
  compute(copy);
  EXPECT_EQ(line(E::january_applied), dollars(100));
  EXPECT_EQ(line(E::january_pay), 0);
  EXPECT_EQ(line(E::balance), 0);
}

TEST_F(UbtInstallments, OverriddenInstallmentStaysAndTheLastTakesTheRest) {
  set(copy, E::installment_income, dollars(10000));   // tax 400
  set(copy, E::from_april, 'X');
  set(copy, E::june_due, dollars(40));
  override_line(E::kForm, E::june_due);
  compute(copy);
  EXPECT_EQ(line(E::april_due), dollars(100));
  EXPECT_EQ(line(E::june_due), dollars(40));
  EXPECT_EQ(line(E::january_due), dollars(160));   // 400 - 100 - 40 - 100
}

TEST_F(UbtInstallments, TakenOverFromTheNyc202) {
  const int business = add(U::kForm);
  set_text(business, U::fiscal_begin, "07-01");
  set_text(business, U::fiscal_end, "06-30-95");
  put(fields::IT201::business, dollars(30000));
  set(business, U::a22_prepaid, dollars(1000));
  set(business, U::a25_credited, dollars(1000));
  set(copy, E::import, 'X');
  set(copy, E::from_june, 'X');
  compute(business);
  // Taxable income 30,000 - 5,000 = 25,000; tax 1,000 less the credit of
  // 0 (tax of $800 or more); overpayment 1,000 - 1,000 = 0.
  EXPECT_EQ(at(business, U::a24_overpaid), 0);
  EXPECT_EQ(line(E::taxable_income), dollars(25000));
  EXPECT_EQ(text_at(copy, E::fiscal_begin), "07-01  ");
  EXPECT_EQ(text_at(copy, E::fiscal_end), "06-30-9 ") << "the period's slot holds seven characters";
  EXPECT_EQ(line(E::installment_tax), dollars(1000));

  set(business, U::a22_prepaid, dollars(1600));
  set(business, U::a25_credited, dollars(600));
  compute(business);
  EXPECT_EQ(line(E::overpayment), dollars(600));
  EXPECT_EQ(line(E::balance), dollars(400));
}

}  // namespace
}  // namespace ny94::test
