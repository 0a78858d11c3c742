// The estimated payments worksheet (form 22) and the extension (form 16):
// what they hand the main return, each other and the penalty form.
// Expected figures are worked out by hand; the comments show the working.
#include <gtest/gtest.h>

#include "model/activate.h"
#include "model/copies.h"
#include "model/posting_area.h"
#include "recalc/compute_form.h"
#include "recalc/it201.h"
#include "resident_fixture.h"
#include "support/amounts.h"

namespace ny94::test {
namespace {

namespace L = fields::IT201;
namespace N = fields::IT203;
namespace E = fields::ESTPAY;
namespace X = fields::IT370;
namespace P = fields::IT21059;

class EstimatedFixture : public ResidentFixture, public ::testing::Test {
 protected:
  void SetUp() override { options.whole_dollar = 'N'; }
  uint8_t* record(int form) {
    model::activate_form_record(s, form);
    return s.records.work.data();
  }
  int32_t at(int form, fields::Field x) { return recalc::get(record(form), x); }
  void set(int form, fields::Field x, int32_t v) { recalc::put(record(form), x, v); }
  int attach(int form) {
    const int copy = model::create_copy_from_xref(f, form);
    EXPECT_GT(copy, 0);
    return copy;
  }
  int32_t slot(int position) { return recalc::read_slot(f, position); }
  // Single, 30,000.00 of wages: tax 1,533.00 (30,000 - 6,000 = 24,000;
  // 665 + 11,025 x .07875 = 1,533.22 -> 1,533).
  void it201_with_tax_of_1533(int32_t withheld) {
    start_return(L::kForm);
    put(L::status, '1');
    put(L::wages, dollars(30000));
    put(L::state_withheld, withheld);
  }
};

using EstimatedPayments = EstimatedFixture;
using Extension = EstimatedFixture;

// 100 + 200 + 300 + 400 + 500 + 600 = 2,100.00; with no extension form the
// entered line 20 stands.
TEST_F(EstimatedPayments, TotalGoesToTheReturnAndThePaymentsToThePostingArea) {
  start_return(L::kForm);
  attach(E::kForm);
  const fields::Field lines[] = {E::credited_1993, E::payment1, E::payment2, E::payment3, E::payment4};
  for (int i = 0; i < 5; ++i) set(E::kForm, lines[i], dollars(100 * (i + 1)));
  set(E::kForm, E::extension_payment, dollars(600));
  recalc::compute_estimated_payments(f);

  EXPECT_EQ(at(E::kForm, E::total), dollars(2100));
  EXPECT_EQ(get(L::estimated_payments), dollars(2100));
  for (int i = 0; i < 5; ++i) EXPECT_EQ(slot(posting::kEstimatedPayments[i]), dollars(100 * (i + 1)));
  EXPECT_EQ(slot(posting::kExtensionPaid), dollars(600));
}

// The penalty form takes its payment rows from the worksheet: the 1993
// overpayment as paid on 04/15/94, payments 1 to 4 as rows 1 to 4.
TEST_F(EstimatedPayments, PenaltyFormTakesTheWorksheetsPayments) {
  it201_with_tax_of_1533(0);
  attach(E::kForm);
  attach(P::kForm);
  const fields::Field lines[] = {E::credited_1993, E::payment1, E::payment2, E::payment3, E::payment4};
  for (int i = 0; i < 5; ++i) set(E::kForm, lines[i], dollars(100 * (i + 1)));
  recalc::compute_it201(f);

  EXPECT_EQ(at(P::kForm, P::paid_april), dollars(100));
  const fields::Field rows[] = {P::payment1, P::payment2, P::payment3, P::payment4};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(at(P::kForm, rows[i]), dollars(100 * (i + 2)));
  // Paid 1,500.00 of 1,533.00: the balance paid with the return is 33.00.
  EXPECT_EQ(get(L::estimated_payments), dollars(1500));
  EXPECT_EQ(at(P::kForm, P::balance_paid), dollars(33));
}

// Tax 1,533.00, 1,000.00 withheld: the extension's balance is 533.00.  The
// return had no worksheet: the extension attaches one to the estimated
// payments line, which then carries the balance as paid.
TEST_F(Extension, OnAnIt201WithoutTheWorksheetAttachesItAndPaysTheBalance) {
  it201_with_tax_of_1533(dollars(1000));
  attach(X::kForm);
  ASSERT_EQ(copies(E::kForm), 0);
  recalc::compute_it201(f);

  ASSERT_EQ(copies(E::kForm), 1);
  EXPECT_EQ(s.records.line_flags[L::kForm][static_cast<size_t>(L::estimated_payments.index)],
            model::find_copy(f, E::kForm, 1));
  EXPECT_EQ(at(X::kForm, X::it201_box), 'X');
  EXPECT_EQ(at(X::kForm, X::state_tax), dollars(1533));
  EXPECT_EQ(at(X::kForm, X::total_tax), dollars(1533));
  EXPECT_EQ(at(X::kForm, X::payments), dollars(1000));
  EXPECT_EQ(at(X::kForm, X::balance_due), dollars(533));
  EXPECT_EQ(at(E::kForm, E::extension_payment), dollars(533));
  EXPECT_EQ(at(E::kForm, E::total), dollars(533));
  EXPECT_EQ(get(L::estimated_payments), dollars(533));
  EXPECT_EQ(get(L::total_payments), dollars(1533));
  EXPECT_EQ(get(L::amount_owed), 0);
}

// Attaching the worksheet leaves the extension's record in the work area.
TEST_F(Extension, AttachingTheWorksheetKeepsTheExtensionActive) {
  it201_with_tax_of_1533(0);
  attach(X::kForm);
  record(X::kForm);
  recalc::compute_extension(f);
  EXPECT_EQ(copies(E::kForm), 1);
  EXPECT_EQ(s.records.active_form, X::kForm);
}

// Payments overridden at 1,500.00 leave 33.00 to pay; the worksheet's
// overridden extension line keeps 100.00 whatever the balance.
TEST_F(Extension, OverriddenLinesStand) {
  it201_with_tax_of_1533(dollars(1000));
  attach(X::kForm);
  attach(E::kForm);
  set(X::kForm, X::payments, dollars(1500));
  override_line(X::kForm, X::payments);
  recalc::compute_it201(f);
  EXPECT_EQ(at(X::kForm, X::balance_due), dollars(33));
  EXPECT_EQ(get(L::estimated_payments), dollars(33));

  set(E::kForm, E::extension_payment, dollars(100));
  override_line(E::kForm, E::extension_payment);
  recalc::compute_it201(f);
  EXPECT_EQ(at(E::kForm, E::extension_payment), dollars(100));
  EXPECT_EQ(get(L::estimated_payments), dollars(100));
}

// On an IT-203: State 1,000.00; City 200.00 + 50.00; Yonkers 30.00 +
// 20.00; total 1,300.00.  Payments: the allowed earned income credit 10.00
// (not the 9.99 of the resident line) and 100.00 withheld; balance 1,190.00.
TEST_F(Extension, OnAnIt203TakesTheNonresidentLines) {
  start_return(N::kForm);
  put(N::net_state_tax, dollars(1000));
  put(N::att_city_taxes, dollars(200));
  put(N::nyc_earnings_tax, dollars(50));
  put(N::yonkers_earnings_tax, dollars(30));
  put(N::yonkers_partyear, dollars(20));
  put(N::eic, 999);
  put(N::eic_allowed, dollars(10));
  put(N::state_withheld, dollars(100));
  attach(X::kForm);
  recalc::compute_extension(f);

  EXPECT_EQ(at(X::kForm, X::it203_box), 'X');
  EXPECT_NE(at(X::kForm, X::it201_box), 'X');
  EXPECT_EQ(at(X::kForm, X::state_tax), dollars(1000));
  EXPECT_EQ(at(X::kForm, X::city_tax), dollars(250));
  EXPECT_EQ(at(X::kForm, X::yonkers_tax), dollars(50));
  EXPECT_EQ(at(X::kForm, X::total_tax), dollars(1300));
  EXPECT_EQ(at(X::kForm, X::payments), dollars(110));
  EXPECT_EQ(at(X::kForm, X::balance_due), dollars(1190));
  EXPECT_EQ(slot(posting::kExtensionBalance), dollars(1190));
  EXPECT_EQ(copies(E::kForm), 1);
}

}  // namespace
}  // namespace ny94::test
