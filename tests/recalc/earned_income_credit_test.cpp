// The earned income credit (form 11), with the main return's lines set by
// the test; for the IT-203 the attachment's slot too.
#include <gtest/gtest.h>

#include "credits_fixture.h"
#include "recalc/compute_form.h"

namespace ny94::test {
namespace {

namespace E = fields::IT215;
namespace L = fields::IT201;
namespace N = fields::IT203;

class EarnedIncomeCredit : public CreditsFixture, public ::testing::Test {
 protected:
  void begin(int main_form) {
    options.whole_dollar = 'N';
    start_return(main_form);
    attach(E::kForm);
  }
  void compute() { recalc::compute_earned_income_credit(f); }
  int32_t at(fields::Field field) { return line(E::kForm, field); }
};

TEST_F(EarnedIncomeCredit, SevenAndAHalfPercentOfTheFederalCredit) {
  begin(1);
  set_line(E::kForm, E::fed_eic, dollars(2000));
  set_line(E::kForm, E::mfs_eic, dollars(100));  // not a separate return: cleared
  set_line(E::kForm, E::se_earnings, dollars(-500));
  set_line(E::kForm, E::profit, 'X');
  set_line(E::kForm, E::advance_yes, 'X');  // answered: stays
  compute();
  EXPECT_EQ(at(E::ny_eic), dollars(150));
  EXPECT_EQ(at(E::mfs_eic), 0);
  EXPECT_EQ(get(L::eic), dollars(150));
  // A loss is shown as a positive amount with the loss box.
  EXPECT_EQ(at(E::se_earnings), dollars(500));
  EXPECT_EQ(at(E::profit), ' ');
  EXPECT_EQ(at(E::loss), 'X');
  // Unanswered pairs: no advance payments, claimed federally, not a
  // qualifying child.
  EXPECT_EQ(at(E::advance_yes), 'X');
  EXPECT_EQ(at(E::advance_no), ' ');
  EXPECT_EQ(at(E::claimed_yes), 'X');
  EXPECT_EQ(at(E::claimed_no), ' ');
  EXPECT_EQ(at(E::qchild_yes), ' ');
  EXPECT_EQ(at(E::qchild_no), 'X');
  EXPECT_EQ(slot(posting::kEicRefundableExcess), 0);

  // An overridden State credit is the one the return gets.
  set_line(E::kForm, E::ny_eic, dollars(50));
  override_line(E::kForm, E::ny_eic);
  compute();
  EXPECT_EQ(get(L::eic), dollars(50));
}

TEST_F(EarnedIncomeCredit, MarriedFilingSeparatelyTakesTheirPartUpToTheCredit) {
  struct Case {
    int main_form;
    fields::Field agi;
  };
  for (const Case tc : {Case{1, L::fed_agi}, Case{2, fields::IT200::fed_agi}, Case{3, N::fed_agi}}) {
    SCOPED_TRACE(tc.main_form);
    begin(tc.main_form);
    put(L::status, '3');
    put(tc.agi, dollars(9000));
    // 7.5% of 2,000 = 150; the entered part of 100 is less
    set_line(E::kForm, E::fed_eic, dollars(2000));
    set_line(E::kForm, E::mfs_eic, dollars(100));
    compute();
    EXPECT_EQ(at(E::ny_eic), dollars(150));
    EXPECT_EQ(at(E::mfs_eic), dollars(100));
    EXPECT_EQ(at(E::fed_agi), dollars(9000));
    EXPECT_EQ(get(L::eic), dollars(100));
    // a part above the credit is cut to it
    set_line(E::kForm, E::mfs_eic, dollars(400));
    compute();
    EXPECT_EQ(get(L::eic), dollars(150));
  }
}

TEST_F(EarnedIncomeCredit, PartYearResidentWithoutAttachmentGetsOneAttached) {
  begin(3);
  put(N::moved_in, 'X');
  put(N::tax_less_credits, dollars(100));
  put(N::nys_agi, dollars(15000));
  put(N::fed_agi, dollars(30000));
  set_line(E::kForm, E::fed_eic, dollars(4000));
  set_line(E::kForm, E::nr_months, 6);
  ASSERT_EQ(copies(fields::IT203ATT::kForm), 0);
  compute();

  EXPECT_EQ(copies(fields::IT203ATT::kForm), 1);
  EXPECT_EQ(s.records.active_form, E::kForm) << "the credit's record is in the work area again";
  // 300 of credit over 100 of tax: 200 refundable, not reduced by other
  // taxes yet; 15,000 / 30,000 = .5 of it.
  EXPECT_EQ(at(E::nr_eic), dollars(300));
  EXPECT_EQ(at(E::nr_tax), dollars(100));
  EXPECT_EQ(at(E::nr_excess), dollars(200));
  EXPECT_EQ(slot(posting::kEicRefundableExcess), dollars(200));
  EXPECT_EQ(at(E::nr_othtax), 0);
  EXPECT_EQ(at(E::nr_net), dollars(200));
  EXPECT_EQ(at(E::nr_pct), 5000);
  EXPECT_EQ(at(E::nr_allowed), dollars(100));
  EXPECT_EQ(at(E::nr_months), 6);
}

TEST_F(EarnedIncomeCredit, NonresidentPartStopsWhereNothingIsLeft) {
  struct Case {
    const char* name;
    char moved;
    int32_t tax, other_taxes;
    int32_t excess, net, allowed;
  };
  const Case cases[] = {
      // no move in or out: a full-year nonresident has no refundable part
      {"full_year_nonresident", ' ', dollars(100), 0, 0, 0, 0},
      // credit 300 not above a tax of 300
      {"credit_not_above_tax", 'X', dollars(300), 0, 0, 0, 0},
      // 200 over the tax less 150 of other taxes: 50, half of it allowed
      {"other_taxes", 'X', dollars(100), dollars(150), dollars(200), dollars(50), dollars(25)},
      // other taxes of 250 take all of the 200
      {"other_taxes_above", 'X', dollars(100), dollars(250), dollars(200), 0, 0},
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.name);
    begin(3);
    attach(fields::IT203ATT::kForm);
    put(N::moved_out, tc.moved);
    put(N::tax_less_credits, tc.tax);
    put(N::nys_agi, dollars(15000));
    put(N::fed_agi, dollars(30000));
    set_slot(posting::kAttachmentOtherTaxes, tc.other_taxes);
    set_slot(posting::kEicRefundableExcess, dollars(999));  // from an earlier computation
    set_line(E::kForm, E::fed_eic, dollars(4000));
    set_line(E::kForm, E::nr_months, 6);
    compute();
    EXPECT_EQ(at(E::nr_excess), tc.excess);
    EXPECT_EQ(slot(posting::kEicRefundableExcess), tc.excess);
    EXPECT_EQ(at(E::nr_net), tc.net);
    EXPECT_EQ(at(E::nr_allowed), tc.allowed);
    EXPECT_EQ(at(E::nr_months), 6);
    EXPECT_EQ(copies(fields::IT203ATT::kForm), 1);
  }

  // An overridden refundable credit stays even where the part does not
  // apply.
  begin(3);
  set_line(E::kForm, E::nr_allowed, dollars(77));
  override_line(E::kForm, E::nr_allowed);
  compute();
  EXPECT_EQ(at(E::nr_allowed), dollars(77));
}

}  // namespace
}  // namespace ny94::test
