// An IT-201 with every credit form of the resident return attached (the
// attachment with the credit for taxes paid elsewhere and the minimum tax
// under it, the real property tax credit, the earned income credit),
// computed as a whole by the recalculation.
#include <gtest/gtest.h>

#include "credits_fixture.h"
#include "recalc/recalc.h"

namespace ny94::test {
namespace {

namespace L = fields::IT201;

// Wages 60,000 less 6,000: tax on the midpoint 54,025 is 665 + 41,025 x
// .07875 = 3,895.72 -> 3,896.  The attachment's other credits of 9,000 make
// the credit total 9,000, so the tax less credits is 0, the credits in
// excess of the tax 9,000 - 3,896 = 5,104 and the lump-sum tax of 7,000
// leaves 1,896: the other taxes and the net State tax, after one
// recalculation of a return never computed before.
TEST(Credits, OneRecalculationKeepsTheLumpSumTaxInStepWithTheCreditTotal) {
  CreditsFixture fx;
  fx.options.whole_dollar = 'N';
  fx.start_return(1);
  fx.put(L::status, '1');
  fx.put(L::wages, dollars(60000));
  fx.attach(fields::IT201ATT::kForm);
  fx.set_line(fields::IT201ATT::kForm, fields::IT201ATT::other_credits, dollars(9000));
  fx.set_line(fields::IT201ATT::kForm, fields::IT201ATT::lump_tax, dollars(7000));

  recalc::recalc_all(fx.f);

  EXPECT_EQ(fx.get(L::state_tax), dollars(3896));
  EXPECT_EQ(fx.get(L::total_credits), dollars(9000));
  EXPECT_EQ(fx.get(L::tax_less_credits), 0);
  EXPECT_EQ(fx.line(fields::IT201ATT::kForm, fields::IT201ATT::net_lump), dollars(1896));
  EXPECT_EQ(fx.get(L::other_taxes), dollars(1896));
  EXPECT_EQ(fx.get(L::net_state_tax), dollars(1896));
  EXPECT_EQ(fx.get(L::amount_owed), dollars(1896));
}

TEST(Credits, ResidentReturnWithEveryCreditForm) {
  CreditsFixture fx;
  fx.options.whole_dollar = 'N';
  fx.start_return(1);
  fx.put(L::status, '1');
  fx.put(L::household, 1);
  fx.put(L::wages, dollars(12000));
  fx.attach(fields::IT214::kForm);
  fx.attach(fields::IT215::kForm);
  fx.attach(fields::IT112R::kForm);
  fx.attach(fields::IT220::kForm);
  ASSERT_EQ(fx.copies(fields::IT201ATT::kForm), 1);
  fx.set_line(fields::IT214::kForm, fields::IT214::property_tax, dollars(1200));
  fx.set_line(fields::IT215::kForm, fields::IT215::fed_eic, dollars(400));
  fx.set_line(fields::IT112R::kForm, fields::IT112R::ot_wages, dollars(3000));
  fx.set_line(fields::IT112R::kForm, fields::IT112R::taxpaid, dollars(100));
  fx.set_line(fields::IT220::kForm, fields::IT220::b_realdep, dollars(20000));

  recalc::recalc_all(fx.f);

  // Wages 12,000 less the 6,000 standard deduction: tax table 220 + 525 x
  // 5% = 246.25 -> 246; household credit 45.
  EXPECT_EQ(fx.get(L::state_tax), dollars(246));
  EXPECT_EQ(fx.get(L::household_credit), dollars(45));
  // Real property tax credit: 1,200 less 6% of 12,000 (720) = 480, half 240,
  // at most 75 - 11 x 2 = 53.
  EXPECT_EQ(fx.get(L::property_credit), dollars(53));
  // Earned income credit: 7.5% of 400.
  EXPECT_EQ(fx.get(L::eic), dollars(30));
  // Taxes paid elsewhere: 3,000 / 12,000 of (246 - 45) = 50.25.
  EXPECT_EQ(fx.get(L::other_credits), 5025);
  // Minimum tax: 20,000 - 5,000 = 15,000 less the tax after credits
  // (246 - 50.25 - 30 - 53 = 112.75): 14,887.25 x 6% = 893.235 -> 893.24.
  EXPECT_EQ(fx.line(fields::IT220::kForm, fields::IT220::tax_less_credits), 11275);
  EXPECT_EQ(fx.get(L::other_taxes), 89324);
  EXPECT_EQ(fx.get(L::other_city_taxes), 0);
  // 246 - (50.25 + 45) = 150.75, + 893.24 = 1,043.99; paid 30 + 53.
  EXPECT_EQ(fx.get(L::net_state_tax), 104399);
  EXPECT_EQ(fx.get(L::total_tax), 104399);
  EXPECT_EQ(fx.get(L::amount_owed), 104399 - dollars(83));
}

TEST(Credits, PartYearEarnedIncomeCreditBringsTheNonresidentAttachment) {
  namespace N = fields::IT203;
  namespace E = fields::IT215;
  CreditsFixture fx;
  fx.options.whole_dollar = 'N';
  fx.start_return(3);
  fx.put(L::status, '1');
  fx.put(N::moved_in, 'X');
  fx.put(N::fed_wages, dollars(5000));
  fx.put(N::nys_wages, dollars(2500));
  fx.attach(E::kForm);
  fx.set_line(E::kForm, E::fed_eic, dollars(1000));

  recalc::recalc_all(fx.f);

  EXPECT_EQ(fx.copies(fields::IT203ATT::kForm), 1);
  // 5,000 of income under the 6,000 deduction: no tax.  7.5% of 1,000 = 75,
  // all of it over the tax and refundable; no other taxes on the attachment;
  // 2,500 / 5,000 of it allowed.
  EXPECT_EQ(fx.get(N::tax_less_credits), 0);
  EXPECT_EQ(fx.line(E::kForm, E::nr_excess), dollars(75));
  EXPECT_EQ(fx.line(E::kForm, E::nr_othtax), 0);
  EXPECT_EQ(fx.line(E::kForm, E::nr_pct), 5000);
  EXPECT_EQ(fx.line(E::kForm, E::nr_allowed), 3750);
  EXPECT_EQ(fx.line(fields::IT203ATT::kForm, fields::IT203ATT::eic_excess), dollars(75));
  EXPECT_EQ(fx.get(N::att_other_taxes), 0);
  EXPECT_EQ(fx.get(N::eic_allowed), 3750);
}

}  // namespace
}  // namespace ny94::test
