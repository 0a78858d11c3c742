// The resident (form 5) and nonresident (form 7) attachments of other
// credits and taxes.  The main return's lines and the IT-360.1's slots are
// set by the test; the figures are worked out by hand from the forms' rules.
#include <gtest/gtest.h>

#include "credits_fixture.h"
#include "recalc/compute_form.h"

namespace ny94::test {
namespace {

namespace A = fields::IT201ATT;
namespace B = fields::IT203ATT;
namespace L = fields::IT201;
namespace N = fields::IT203;

// The IT-360.1 counted among the return's forms without a copy to compute,
// so that the City figures of the resident period are the ones the test
// puts in its slots.
void pretend_part_year_city_form(CreditsFixture& fx, int32_t tax, int32_t household, int32_t net) {
  fx.s.forms[fields::IT3601::kForm].copies = 1;
  fx.set_slot(posting::kPartYearCityTax, tax);
  fx.set_slot(posting::kPartYearCityHouseholdCredit, household);
  fx.set_slot(posting::kPartYearNetCityTax, net);
}

class ResidentAttachment : public CreditsFixture, public ::testing::Test {
 protected:
  void SetUp() override {
    options.whole_dollar = 'N';
    start_return(1);
    attach(A::kForm);
  }
  void compute() { recalc::compute_resident_attachment(f); }
};

TEST_F(ResidentAttachment, TotalsGoToTheMainReturnAndTheCreditsToTheirSlots) {
  const fields::Field credits[] = {A::accum_credit, A::invest_credit, A::solar_credit, A::mortgage_credit,
                                   A::other_credits};
  for (int i = 0; i < 5; ++i) set_line(A::kForm, credits[i], dollars(10 * (i + 1)));
  set_line(A::kForm, A::recapture, dollars(100));
  set_line(A::kForm, A::recap_credit, dollars(30));
  set_line(A::kForm, A::minimum_tax, dollars(5));
  set_line(A::kForm, A::accum_tax, dollars(6));
  set_line(A::kForm, A::other_taxes, dollars(7));
  set_line(A::kForm, A::jur_recapture, dollars(8));
  set_line(A::kForm, A::city_other, dollars(9));
  // No lump-sum tax: the tax and credits of the return are not looked at.
  put(L::total_credits, dollars(500));
  put(L::state_tax, dollars(100));
  put(L::city_credits, dollars(500));
  put(L::city_tax, dollars(100));
  compute();

  EXPECT_EQ(line(A::kForm, A::total_credits), dollars(150));  // 10 + 20 + 30 + 40 + 50
  EXPECT_EQ(get(L::other_credits), dollars(150));
  EXPECT_EQ(line(A::kForm, A::net_recapture), dollars(70));  // 100 - 30
  for (const fields::Field l : {A::total_nycredits, A::nytax, A::excess_credits, A::net_lump, A::city_credits,
                                A::city_tax, A::city_excess, A::city_netlump}) {
    EXPECT_EQ(line(A::kForm, l), 0) << l.index;
  }
  EXPECT_EQ(line(A::kForm, A::total_taxes), dollars(96));  // 70 + 5 + 6 + 7 + 8
  EXPECT_EQ(get(L::other_taxes), dollars(96));
  EXPECT_EQ(line(A::kForm, A::city_total), dollars(9));
  EXPECT_EQ(get(L::other_city_taxes), dollars(9));
  // Lines 1, 2, 3, 4 and 6 (the mortgage credit is not among them).
  const int32_t posted[] = {0, dollars(10), dollars(20), dollars(30), dollars(50)};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(slot(posting::kAttachmentCredits[i]), posted[i]) << i;
  EXPECT_EQ(slot(posting::kLumpSumTax), 0);
}

TEST_F(ResidentAttachment, LumpSumTaxLessCreditsInExcessOfTheTax) {
  struct Case {
    int32_t credits, tax, net;
  };
  // 1,000 less the credits above the tax: 300 - 200 = 100 leaves 900;
  // 2,000 - 200 = 1,800 leaves nothing.
  for (const Case tc : {Case{dollars(300), dollars(200), dollars(900)}, Case{dollars(2000), dollars(200), 0}}) {
    SCOPED_TRACE(tc.credits);
    set_line(A::kForm, A::lump_tax, dollars(1000));
    put(L::total_credits, tc.credits);
    put(L::state_tax, tc.tax);
    compute();
    EXPECT_EQ(line(A::kForm, A::total_nycredits), tc.credits);
    EXPECT_EQ(line(A::kForm, A::nytax), tc.tax);
    EXPECT_EQ(line(A::kForm, A::excess_credits), tc.credits - tc.tax);
    EXPECT_EQ(line(A::kForm, A::net_lump), tc.net);
    EXPECT_EQ(get(L::other_taxes), tc.net);
    EXPECT_EQ(slot(posting::kLumpSumTax), dollars(1000));
  }
  // The City's the same way: 500 less (150 - 100).
  set_line(A::kForm, A::city_lump, dollars(500));
  put(L::city_credits, dollars(150));
  put(L::city_tax, dollars(100));
  compute();
  EXPECT_EQ(line(A::kForm, A::city_excess), dollars(50));
  EXPECT_EQ(line(A::kForm, A::city_netlump), dollars(450));
  EXPECT_EQ(get(L::other_city_taxes), dollars(450));
}

TEST_F(ResidentAttachment, FormsBelowFeedTheirLines) {
  // Form 4: .25 of a 2,000 tax = 500; part two adds back 130 (a recapture
  // of 600 against 470 allowed, see the form's own tests).
  put(L::wages, dollars(40000));
  put(L::total_income, dollars(40000));
  put(L::fed_agi, dollars(40000));
  put(L::state_tax, dollars(2000));
  put(L::city_resident, 'Y');
  attach(fields::IT112R::kForm);
  namespace C = fields::IT112R;
  set_line(C::kForm, C::ot_wages, dollars(10000));
  set_line(C::kForm, C::taxpaid, dollars(1000));
  set_line(C::kForm, C::p3_taxpaid, dollars(500));
  set_line(C::kForm, C::p3_claimed, dollars(100));
  set_line(C::kForm, C::p3_refund, dollars(50));
  set_line(C::kForm, C::p3_carryover, dollars(200));
  set_line(C::kForm, C::p3_applied, dollars(80));
  set_line(C::kForm, C::p3_recapture, dollars(600));
  // Form 14: preferences of 15,000 less 5,000.  The attachment posts its
  // credits as its last step, so the minimum tax, computed before that,
  // first sees none: the tax of 2,000 leaves 8,000, 6% = 480 and, for a
  // City resident, 2.85% = 228.
  attach(fields::IT220::kForm);
  set_line(fields::IT220::kForm, fields::IT220::b_realdep, dollars(15000));
  pretend_part_year_city_form(*this, dollars(800), dollars(100), dollars(700));
  compute();
  EXPECT_EQ(line(A::kForm, A::jur_credit), dollars(500));
  EXPECT_EQ(line(A::kForm, A::minimum_tax), dollars(480));
  EXPECT_EQ(line(A::kForm, A::city_mintax), dollars(228));
  EXPECT_EQ(slot(posting::kAttachmentCredits[0]), dollars(500));

  // Computed again it takes the 500 credit posted last time: the tax less
  // the credit is 1,500, leaving 8,500: 6% = 510, 2.85% = 242.25.
  compute();
  EXPECT_EQ(line(A::kForm, A::jur_credit), dollars(500));
  EXPECT_EQ(line(A::kForm, A::jur_recapture), dollars(130));
  EXPECT_EQ(line(A::kForm, A::minimum_tax), dollars(510));
  EXPECT_EQ(line(A::kForm, A::city_mintax), 24225);
  EXPECT_EQ(line(A::kForm, A::city_partyear), dollars(700));
  EXPECT_EQ(get(L::other_credits), dollars(500));
  EXPECT_EQ(get(L::other_taxes), dollars(640));   // 510 + 130
  EXPECT_EQ(get(L::other_city_taxes), 94225);     // 700 + 242.25

  // An overridden recapture line keeps the preparer's figure.
  set_line(A::kForm, A::jur_recapture, dollars(77));
  override_line(A::kForm, A::jur_recapture);
  compute();
  EXPECT_EQ(line(A::kForm, A::jur_recapture), dollars(77));
  EXPECT_EQ(get(L::other_taxes), dollars(587));  // 510 + 77

  // Without the IT-360.1 there is no City tax of a resident period.
  s.forms[fields::IT3601::kForm].copies = 0;
  compute();
  EXPECT_EQ(line(A::kForm, A::city_partyear), 0);
}

// The attachment posts its lump-sum tax (line 56) for the credit for tax
// paid elsewhere as its last step, after it has computed that credit: the
// credit's New York tax (the posted lump-sum tax plus the return's tax less
// its household and care credits) takes what the previous computation
// posted.  A return never computed before, on each main form: New York
// income 40,000, other income 10,000 (a quarter), tax paid there 1,000,
// the return's tax 2,000 and a lump-sum tax of 1,000.
TEST(AttachmentPosting, TheCreditBelowSeesTheLumpSumTaxOfThePreviousComputation) {
  struct Case {
    int main_form, attachment;
    fields::Field wages, total, agi;
  };
  for (const Case tc : {Case{L::kForm, A::kForm, L::wages, L::total_income, L::fed_agi},
                        Case{N::kForm, B::kForm, N::nys_wages, N::nys_total_income, N::nys_agi}}) {
    SCOPED_TRACE(tc.main_form);
    CreditsFixture fx;
    fx.options.whole_dollar = 'N';
    fx.start_return(tc.main_form);
    for (const fields::Field line : {tc.wages, tc.total, tc.agi}) fx.put(line, dollars(40000));
    fx.put(L::state_tax, dollars(2000));
    fx.attach(tc.attachment);
    fx.attach(fields::IT112R::kForm);
    fx.set_line(fields::IT112R::kForm, fields::IT112R::ot_wages, dollars(10000));
    fx.set_line(fields::IT112R::kForm, fields::IT112R::taxpaid, dollars(1000));
    fx.set_line(tc.attachment, A::lump_tax, dollars(1000));
    const auto compute = [&] {
      if (tc.main_form == L::kForm) {
        recalc::compute_resident_attachment(fx.f);
      } else {
        recalc::compute_nonresident_attachment(fx.f);
      }
    };

    // Nothing posted yet: 0 + 2,000, a quarter of it 500.
    compute();
    EXPECT_EQ(fx.line(fields::IT112R::kForm, fields::IT112R::nytax), dollars(2000));
    EXPECT_EQ(fx.line(tc.attachment, A::jur_credit), dollars(500));
    EXPECT_EQ(fx.slot(posting::kLumpSumTax), dollars(1000));
    // Then 1,000 + 2,000, a quarter of it 750.
    compute();
    EXPECT_EQ(fx.line(fields::IT112R::kForm, fields::IT112R::nytax), dollars(3000));
    EXPECT_EQ(fx.line(tc.attachment, A::jur_credit), dollars(750));
  }
}

class NonresidentAttachment : public CreditsFixture, public ::testing::Test {
 protected:
  void SetUp() override {
    options.whole_dollar = 'N';
    start_return(3);
    attach(B::kForm);
  }
  void compute() { recalc::compute_nonresident_attachment(f); }
  // The IT-203's lines the attachment reads.
  void main_lines() {
    put(N::state_credits, dollars(300));
    put(N::state_tax, dollars(200));
    put(N::income_percentage, 5000);
    put(N::allocated_tax, dollars(20));
  }
};

TEST_F(NonresidentAttachment, LumpSumTaxAllocatedByTheIncomePercentage) {
  main_lines();
  set_line(B::kForm, B::accum_credit, dollars(50));
  set_line(B::kForm, B::recapture, dollars(70));
  set_line(B::kForm, B::recap_credit, dollars(20));
  set_line(B::kForm, B::accum_tax, dollars(10));
  set_line(B::kForm, B::lump_tax, dollars(1000));
  compute();

  EXPECT_EQ(get(N::att_credits), dollars(50));
  // 1,000 less (300 - 200) = 900, at 50% = 450; less the credits above the
  // allocated tax (50 - 20 = 30): 420.
  EXPECT_EQ(line(B::kForm, B::net_lump), dollars(900));
  EXPECT_EQ(line(B::kForm, B::alloc_lump), dollars(450));
  EXPECT_EQ(line(B::kForm, B::total_nycredits), dollars(50));
  EXPECT_EQ(line(B::kForm, B::alloc_excess), dollars(30));
  EXPECT_EQ(line(B::kForm, B::net_alloc_lump), dollars(420));
  // 420 + (70 - 20) + 10
  EXPECT_EQ(line(B::kForm, B::subtotal), dollars(480));
  EXPECT_EQ(slot(posting::kAttachmentOtherTaxes), dollars(480));
  EXPECT_EQ(line(B::kForm, B::eic_excess), 0);
  EXPECT_EQ(get(N::att_other_taxes), dollars(480));
  EXPECT_EQ(slot(posting::kLumpSumTax), dollars(1000));

  set_line(B::kForm, B::lump_tax, 0);
  compute();
  for (const fields::Field l : {B::hh_credits, B::base_tax, B::income_pct, B::alloc_lump, B::total_nycredits,
                                B::alloc_tax, B::net_alloc_lump}) {
    EXPECT_EQ(line(B::kForm, l), 0) << l.index;
  }
  EXPECT_EQ(get(N::att_other_taxes), dollars(60));
}

TEST_F(NonresidentAttachment, RefundableEarnedIncomeCreditComesOffTheOtherTaxes) {
  // A part-year resident with 300 of credit (7.5% of 4,000) on 100 of tax:
  // 200 refundable, taken off other taxes of 500.
  put(N::moved_in, 'X');
  put(N::tax_less_credits, dollars(100));
  attach(fields::IT215::kForm);
  set_line(fields::IT215::kForm, fields::IT215::fed_eic, dollars(4000));
  set_line(B::kForm, B::other_taxes, dollars(500));
  compute();
  EXPECT_EQ(line(B::kForm, B::eic_excess), dollars(200));
  EXPECT_EQ(line(B::kForm, B::total_taxes), dollars(300));
  EXPECT_EQ(get(N::att_other_taxes), dollars(300));
  // The attachment posts its line 100 (the 500 of other taxes) as its last
  // step: the earned income credit, computed inside it, first sees the
  // nothing posted before, and the next time the 500, which leaves none of
  // the 200 to allocate.
  namespace E = fields::IT215;
  EXPECT_EQ(line(E::kForm, E::nr_othtax), 0);
  EXPECT_EQ(line(E::kForm, E::nr_net), dollars(200));
  EXPECT_EQ(slot(posting::kAttachmentOtherTaxes), dollars(500));
  compute();
  EXPECT_EQ(line(E::kForm, E::nr_othtax), dollars(500));
  EXPECT_EQ(line(E::kForm, E::nr_net), 0);
}

TEST_F(NonresidentAttachment, CityTaxOfTheResidentPeriod) {
  struct Case {
    const char* name;
    int32_t tax, household, net, lump;
    int32_t excess, net_lump, total;
  };
  const Case cases[] = {
      // 250 lump-sum; household credit 100 is below the 800 tax: 700 + 30 + 250
      {"credit_below_tax", dollars(800), dollars(100), dollars(700), dollars(250), 0, dollars(250), dollars(980)},
      // credit 900 above the tax by 100: 250 - 100; no net City tax
      {"credit_above_tax", dollars(800), dollars(900), 0, dollars(250), dollars(100), dollars(150), dollars(180)},
      // no lump-sum tax: the period's credit and tax are not carried
      {"no_lump_sum", dollars(800), dollars(100), dollars(700), 0, 0, 0, dollars(730)},
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.name);
    pretend_part_year_city_form(*this, tc.tax, tc.household, tc.net);
    set_line(B::kForm, B::city_other, dollars(30));
    set_line(B::kForm, B::city_lump, tc.lump);
    compute();
    EXPECT_EQ(line(B::kForm, B::city_partyear), tc.net);
    EXPECT_EQ(line(B::kForm, B::city_hhcredit), tc.lump != 0 ? tc.household : 0);
    EXPECT_EQ(line(B::kForm, B::city_restax), tc.lump != 0 ? tc.tax : 0);
    EXPECT_EQ(line(B::kForm, B::city_excess), tc.excess);
    EXPECT_EQ(line(B::kForm, B::city_netlump), tc.net_lump);
    EXPECT_EQ(get(N::att_city_taxes), tc.total);
  }
  // Without the IT-360.1 and the IT-220 only the typed City tax is left.
  s.forms[fields::IT3601::kForm].copies = 0;
  compute();
  EXPECT_EQ(line(B::kForm, B::city_partyear), 0);
  EXPECT_EQ(line(B::kForm, B::city_mintax), 0);
  EXPECT_EQ(get(N::att_city_taxes), dollars(30));
}

}  // namespace
}  // namespace ny94::test
