// The resident credit for tax paid to another jurisdiction (form 4).  The
// main return's lines are set by the test; every expected figure is worked
// out by hand from the form's rules.
#include <gtest/gtest.h>

#include <string>

#include "credits_fixture.h"
#include "recalc/compute_form.h"

namespace ny94::test {
namespace {

namespace C = fields::IT112R;
namespace L = fields::IT201;
namespace N = fields::IT203;

class OtherStateCredit : public CreditsFixture, public ::testing::Test {
 protected:
  void SetUp() override {
    options.whole_dollar = 'N';
    start_return(1);
    attach(C::kForm);
  }
  // An IT-201 whose income is all wages, with its tax and household credit.
  void resident(int32_t wages, int32_t tax, int32_t household) {
    put(L::wages, wages);
    put(L::total_income, wages);
    put(L::fed_agi, wages);
    put(L::state_tax, tax);
    put(L::household_credit, household);
  }
  void compute() { recalc::compute_other_state_credit(f); }
};

struct ProportionCase {
  const char* name;
  int32_t other_wages, tax_paid, state_tax, household, lump_sum;
  int32_t ratio, ny_tax, prorated, credit;
};

TEST_F(OtherStateCredit, NewYorkTaxInTheProportionOfIncomeTaxedElsewhere) {
  const ProportionCase cases[] = {
      // 10,000 / 40,000 = .25 of the 2,000 tax = 500, less than the 1,000 paid
      {"quarter", dollars(10000), dollars(1000), dollars(2000), 0, 0, 2500, dollars(2000), dollars(500),
       dollars(500)},
      // the lump-sum tax of the attachment is New York tax too: .25 x 2,400
      {"lump_sum", dollars(10000), dollars(1000), dollars(2000), 0, dollars(400), 2500, dollars(2400), dollars(600),
       dollars(600)},
      // 50,000 / 40,000 is capped at 1.0000: the whole 2,000, limited to 1,500 paid
      {"capped_paid", dollars(50000), dollars(1500), dollars(2000), 0, 0, 10000, dollars(2000), dollars(2000),
       dollars(1500)},
      // capped again, and the paid 3,000 is more than the whole New York tax
      {"capped_tax", dollars(50000), dollars(3000), dollars(2000), 0, 0, 10000, dollars(2000), dollars(2000),
       dollars(2000)},
      // The New York tax is the lump-sum tax plus the tax less the household
      // and care credits, with no floor: a household credit of 150 on a tax
      // of 100 gives -50.  A quarter of a tax below 0 is no credit (0), not
      // a credit of -12.50 that would raise the return's tax.
      {"tax_below_zero", dollars(10000), dollars(1000), dollars(100), dollars(150), 0, 2500, dollars(-50), 0, 0},
  };
  for (const ProportionCase& tc : cases) {
    SCOPED_TRACE(tc.name);
    resident(dollars(40000), tc.state_tax, tc.household);
    set_slot(posting::kLumpSumTax, tc.lump_sum);
    set_line(C::kForm, C::ot_wages, tc.other_wages);
    set_line(C::kForm, C::taxpaid, tc.tax_paid);
    compute();
    EXPECT_EQ(line(C::kForm, C::ny_base), dollars(40000));
    EXPECT_EQ(line(C::kForm, C::ot_base), tc.other_wages);
    EXPECT_EQ(line(C::kForm, C::ratio), tc.ratio);
    EXPECT_EQ(line(C::kForm, C::nytax), tc.ny_tax);
    EXPECT_EQ(line(C::kForm, C::prorated), tc.prorated);
    EXPECT_EQ(line(C::kForm, C::credit), tc.credit);
    EXPECT_EQ(slot(posting::kOtherStateCredit), tc.credit);
    EXPECT_EQ(slot(posting::kOtherStateRemainder), 0);
  }
}

TEST_F(OtherStateCredit, IncomeBelowZeroOnOneSideGivesNoCredit) {
  // The ratio is the other income over the New York income, to four places
  // half up, capped at 1.0000 but with no floor.  Other income 10,000
  // against a New York income of -5,000 (a loss typed on the lump-sum
  // line): -2 + 0.00005 = -1.99995, x 10,000 = -19,999.5, cut to -19,999.
  // A share below 0 of the 2,000 tax is no credit.
  resident(dollars(40000), dollars(2000), 0);
  set_line(C::kForm, C::ot_wages, dollars(10000));
  set_line(C::kForm, C::ny_lumpsum, dollars(-45000));
  set_line(C::kForm, C::taxpaid, dollars(1000));
  compute();
  EXPECT_EQ(line(C::kForm, C::ny_base), dollars(-5000));
  EXPECT_EQ(line(C::kForm, C::ratio), -19999);
  EXPECT_EQ(line(C::kForm, C::prorated), 0);
  EXPECT_EQ(line(C::kForm, C::credit), 0);

  // A tax below 0 as well (a household credit of 2,100 on the 2,000): the
  // two negatives would make a credit of -100 x -1.9999 = 199.99 out of no
  // tax at all.
  resident(dollars(40000), dollars(2000), dollars(2100));
  compute();
  EXPECT_EQ(line(C::kForm, C::nytax), dollars(-100));
  EXPECT_EQ(line(C::kForm, C::ratio), -19999);
  EXPECT_EQ(line(C::kForm, C::prorated), 0);
  EXPECT_EQ(line(C::kForm, C::credit), 0);
  EXPECT_EQ(slot(posting::kOtherStateCredit), 0);
}

TEST_F(OtherStateCredit, GuardedNewYorkTaxKeepsThePreparersFigure) {
  resident(dollars(40000), dollars(2000), 0);
  set_line(C::kForm, C::ot_wages, dollars(10000));
  set_line(C::kForm, C::taxpaid, dollars(1000));
  set_line(C::kForm, C::nytax, dollars(1200));
  override_line(C::kForm, C::nytax);
  compute();
  EXPECT_EQ(line(C::kForm, C::nytax), dollars(1200));
  EXPECT_EQ(line(C::kForm, C::credit), dollars(300));  // .25 x 1,200
}

TEST_F(OtherStateCredit, NewYorkColumnComesFromTheMainFormsColumn) {
  // The IT-201's federal lines; the IT-203's New York State column, whose
  // interest line lies apart from the others.
  const fields::Field resident_rows[] = {L::wages, L::interest, L::dividends, L::refunds,  L::alimony,
                                         L::business, L::capgain, L::othgains, L::ira,    L::pensions,
                                         L::rents, L::farm,     L::unemployment, L::socsec, L::othinc};
  const fields::Field nonresident_rows[] = {
      N::nys_wages,   N::nys_interest, N::nys_dividends, N::nys_refunds, N::nys_alimony,
      N::nys_business, N::nys_capgain, N::nys_othgains,  N::nys_ira,     N::nys_pensions,
      N::nys_rents,   N::nys_farm,     N::nys_unemployment, N::nys_socsec, N::nys_othinc};
  const fields::Field form_rows[] = {C::ny_wages,   C::ny_interest, C::ny_dividends, C::ny_refunds, C::ny_alimony,
                                     C::ny_business, C::ny_capgain, C::ny_othgain,   C::ny_ira,     C::ny_pension,
                                     C::ny_rents,   C::ny_farm,     C::ny_unemploy,  C::ny_socsec,  C::ny_othinc};
  struct Column {
    int main_form;
    const fields::Field* rows;
    fields::Field total, adjustments, agi;
  };
  for (const Column& col : {Column{1, resident_rows, L::total_income, L::fedadj, L::fed_agi},
                            Column{3, nonresident_rows, N::nys_total_income, N::nys_adjustments, N::nys_agi}}) {
    SCOPED_TRACE(col.main_form);
    start_return(col.main_form);
    attach(C::kForm);
    for (int r = 0; r < 15; ++r) put(col.rows[r], dollars(r + 1));
    put(col.total, dollars(120));
    put(col.adjustments, dollars(7));
    put(col.agi, dollars(113));
    // Modifications from the federal column: 10 + 20 + 30 - 100
    put(L::bond_interest, dollars(10));
    put(L::ret_414h, dollars(20));
    put(L::othadd, dollars(30));
    put(L::subtractions, dollars(100));
    set_line(C::kForm, C::ny_lumpsum, dollars(5));
    compute();
    for (int r = 0; r < 15; ++r) EXPECT_EQ(line(C::kForm, form_rows[r]), dollars(r + 1)) << "row " << r;
    EXPECT_EQ(line(C::kForm, C::ny_totinc), dollars(120));
    EXPECT_EQ(line(C::kForm, C::ny_adjust), dollars(7));
    EXPECT_EQ(line(C::kForm, C::ny_fagi), dollars(113));
    EXPECT_EQ(line(C::kForm, C::ny_modif), dollars(-40));
    EXPECT_EQ(line(C::kForm, C::ny_nyagi), dollars(73));
    EXPECT_EQ(line(C::kForm, C::ny_base), dollars(78));
  }
}

TEST_F(OtherStateCredit, OtherColumnIsSummedAndFloored) {
  resident(dollars(40000), dollars(2000), 0);
  set_line(C::kForm, C::ot_wages, dollars(3000));
  set_line(C::kForm, C::ot_othinc, dollars(1000));
  set_line(C::kForm, C::ot_adjust, dollars(500));
  set_line(C::kForm, C::ot_lumpsum, dollars(200));
  compute();
  EXPECT_EQ(line(C::kForm, C::ot_totinc), dollars(4000));
  EXPECT_EQ(line(C::kForm, C::ot_fagi), dollars(3500));
  EXPECT_EQ(line(C::kForm, C::ot_nyagi), dollars(3500));
  EXPECT_EQ(line(C::kForm, C::ot_base), dollars(3700));

  set_line(C::kForm, C::ot_adjust, dollars(5000));  // more than the income
  compute();
  EXPECT_EQ(line(C::kForm, C::ot_fagi), 0);
}

struct CarryoverCase {
  const char* name;
  int32_t paid_earlier, recapture;
  int32_t net, available, limit, allowed, credit, addback;
  int32_t claimed_after, carryover_after;  // two of the lines typed in part two
};

TEST_F(OtherStateCredit, PartTwoCarriesTheEarlierCreditForward) {
  // Part one: .25 x 2,000 = 500 (ratio 2500).  Part two with 100 claimed,
  // 50 refunded, a carryover of 200 and 80 of it applied:
  // net = 500 - 50 - 100 = 350; total 200 + 350 = 550; available 550 - 80 =
  // 470; prorated .25 x 2,000 = 500; limit = least of 500, 470, 350 = 350;
  // unused carryover 200 - 80 = 120; allowed 120 + 350 = 470.
  const CarryoverCase cases[] = {
      // 470 - 30 = 440, credit the lesser of 440 and 350
      {"recapture_small", dollars(500), dollars(30), dollars(350), dollars(470), dollars(350), dollars(470),
       dollars(350), 0, dollars(100), dollars(200)},
      // recapture 600 is above the allowed 470: no credit, 130 added back
      {"recapture_large", dollars(500), dollars(600), dollars(350), dollars(470), dollars(350), dollars(470), 0,
       dollars(130), dollars(100), dollars(200)},
      // Nothing paid earlier (0 or less): every line of part two is 0, the
      // typed ones too.
      {"not_paid", 0, dollars(30), 0, 0, 0, 0, 0, 0, 0, 0},
      {"paid_below_zero", dollars(-1), dollars(30), 0, 0, 0, 0, 0, 0, 0, 0},
  };
  for (const CarryoverCase& tc : cases) {
    SCOPED_TRACE(tc.name);
    resident(dollars(40000), dollars(2000), 0);
    set_line(C::kForm, C::ot_wages, dollars(10000));
    set_line(C::kForm, C::taxpaid, dollars(1000));
    set_line(C::kForm, C::p3_taxpaid, tc.paid_earlier);
    set_line(C::kForm, C::p3_claimed, dollars(100));
    set_line(C::kForm, C::p3_refund, dollars(50));
    set_line(C::kForm, C::p3_carryover, dollars(200));
    set_line(C::kForm, C::p3_applied, dollars(80));
    set_line(C::kForm, C::p3_recapture, tc.recapture);
    compute();
    EXPECT_EQ(line(C::kForm, C::p3_net), tc.net);
    EXPECT_EQ(line(C::kForm, C::p3_avail), tc.available);
    EXPECT_EQ(line(C::kForm, C::p3_limit), tc.limit);
    EXPECT_EQ(line(C::kForm, C::p3_allowed), tc.allowed);
    EXPECT_EQ(line(C::kForm, C::p3_credit), tc.credit);
    EXPECT_EQ(line(C::kForm, C::p3_addback), tc.addback);
    EXPECT_EQ(slot(posting::kOtherStateCredit), dollars(500) + tc.credit);
    EXPECT_EQ(slot(posting::kOtherStateRemainder), tc.addback);
    EXPECT_EQ(line(C::kForm, C::p3_claimed), tc.claimed_after);
    EXPECT_EQ(line(C::kForm, C::p3_carryover), tc.carryover_after);
  }
}

TEST_F(OtherStateCredit, PartTwoClearedWhenNotPaidKeepsOverriddenLines) {
  // Every line of part two becomes 0 without tax paid earlier, except those
  // whose flag is set: an overridden typed line and an overridden New York
  // tax keep the preparer's figures.
  resident(dollars(40000), dollars(2000), 0);
  set_line(C::kForm, C::p3_refund, dollars(50));
  set_line(C::kForm, C::p3_applied, dollars(80));
  set_line(C::kForm, C::p3_recapture, dollars(30));
  set_line(C::kForm, C::p3_carryover, dollars(200));
  override_line(C::kForm, C::p3_carryover);
  set_line(C::kForm, C::p3_nytax, dollars(900));
  override_line(C::kForm, C::p3_nytax);
  compute();
  EXPECT_EQ(line(C::kForm, C::p3_refund), 0);
  EXPECT_EQ(line(C::kForm, C::p3_applied), 0);
  EXPECT_EQ(line(C::kForm, C::p3_recapture), 0);
  EXPECT_EQ(line(C::kForm, C::p3_carryover), dollars(200));
  EXPECT_EQ(line(C::kForm, C::p3_nytax), dollars(900));
  EXPECT_EQ(line(C::kForm, C::p3_carry), 0);
  EXPECT_EQ(slot(posting::kOtherStateRemainder), 0);
}

TEST_F(OtherStateCredit, PartTwoOnANewYorkTaxBelowZeroAllowsNoCredit) {
  // Part two takes the New York tax as it stands (-50: a household credit
  // of 150 on a tax of 100) and prorates it by the ratio: a share of a tax
  // below 0 is no credit.  Paid earlier 500, no claim, no refund: net 500,
  // total 500, available 500; prorated 0, so the limit is 0, the allowed
  // credit 0 and a recapture of 30 is all added back.
  resident(dollars(40000), dollars(100), dollars(150));
  set_line(C::kForm, C::ot_wages, dollars(10000));
  set_line(C::kForm, C::taxpaid, dollars(1000));
  set_line(C::kForm, C::p3_taxpaid, dollars(500));
  set_line(C::kForm, C::p3_recapture, dollars(30));
  compute();
  EXPECT_EQ(line(C::kForm, C::p3_nytax), dollars(-50));
  EXPECT_EQ(line(C::kForm, C::p3_ratio), 2500);
  EXPECT_EQ(line(C::kForm, C::p3_prorated), 0);
  EXPECT_EQ(line(C::kForm, C::p3_limit), 0);
  EXPECT_EQ(line(C::kForm, C::p3_credit), 0);
  EXPECT_EQ(line(C::kForm, C::p3_addback), dollars(30));
  EXPECT_EQ(slot(posting::kOtherStateCredit), 0);
  EXPECT_EQ(slot(posting::kOtherStateRemainder), dollars(30));
}

}  // namespace
}  // namespace ny94::test
