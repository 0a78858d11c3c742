// The underpayment of estimated tax penalty (form 13), figured from the main
// return's lines.  Expected figures are worked out by hand from the form's
// rules, in the single precision the form's factors are held in; the
// comments show the working.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "model/activate.h"
#include "model/copies.h"
#include "recalc/compute_form.h"
#include "resident_fixture.h"
#include "support/amounts.h"

namespace ny94::test {
namespace {

namespace L = fields::IT201;
namespace P = fields::IT21059;

class Penalty : public ResidentFixture, public ::testing::Test {
 protected:
  void SetUp() override {
    start_return(1);
    options.whole_dollar = 'N';
    ASSERT_GT(model::create_copy_from_xref(f, P::kForm), 0);
  }
  uint8_t* form() {
    model::activate_form_record(s, P::kForm);
    return s.records.work.data();
  }
  void set(fields::Field x, int32_t v) { recalc::put(form(), x, v); }
  void set_text(fields::Field x, std::string_view v) { recalc::put_text(form(), x, v); }
  int32_t at(fields::Field x) { return recalc::get(form(), x); }
  std::string at_text(fields::Field x) { return std::string(recalc::text(form(), x)); }
  // The main return's total tax, with State tax withheld as its only payment.
  void main_return(int32_t tax, int32_t withheld) {
    put(L::total_tax, tax);
    put(L::state_withheld, withheld);
    put(L::total_payments, withheld);
  }
  void answers(char a, char b, char short_method) {
    set(P::equal_withholding, a);
    set(P::equal_installments, b);
    set(P::short_method, short_method);
  }
  void compute() { recalc::compute_penalty(f); }
};

// Tax 1,100.00 less withholding of 1,000.00 (or 1,000.01) leaves 100.00
// (99.99).  Required: lesser of 90% of 1,100 = 990.00 and 2,000.00, a
// quarter 247.50 each.  All withholding entered on the fourth quarter, so
// the regular method (answer A 'N') finds:
//   1: 247.50 short, paid 01/15/95, past its cell: 61 days, .01002:
//      24,750 x .0100199999 = 247.99 -> 2.47
//   2: 495.00 short (247.50 carried): 15 + 77 days, .00246 + .01476:
//      49,500 x .0172199998 = 852.38 -> 8.52
//   3: 742.50 short: 15 + 107 days, .00287 + .02344:
//      74,250 x .0263100006 = 1,953.51 -> 19.53
//   4: 1,000.00 - 742.50 carried = 257.50 against 247.50: not short.
// Penalty 2.47 + 8.52 + 19.53 = 30.52.
TEST_F(Penalty, HundredDollarsAfterWithholdingIsTheThreshold) {
  struct Case {
    int32_t withheld;
    int32_t penalty;
  };
  for (const Case t : {Case{dollars(1000) + 1, 0}, Case{dollars(1000), 3052}}) {
    SCOPED_TRACE(t.withheld);
    main_return(dollars(1100), t.withheld);
    answers('N', ' ', ' ');
    set(P::prior_year_tax, dollars(2000));
    set(P::withheld_q1, 0);
    set(P::withheld_q2, 0);
    set(P::withheld_q3, 0);
    // Left over from an earlier computation.
    set(P::short_penalty, 555);
    set_text(P::short_date, "01/01/95");
    set(P::underpaid4, 123);
    set_text(P::end4, "01/01/94");
    set_text(P::factor4, "9.99999");
    set(P::required1, 777);
    compute();

    EXPECT_EQ(at(P::net_after_withholding), dollars(1100) - t.withheld);
    EXPECT_EQ(get(L::penalty), t.penalty);
    EXPECT_EQ(at(P::regular_penalty), t.penalty);
    EXPECT_EQ(at(P::short_penalty), 0);
    EXPECT_EQ(at_text(P::short_date), "        ");
    EXPECT_EQ(at(P::underpaid4), 0);
    EXPECT_EQ(at_text(P::end4), "        ");
    EXPECT_EQ(at_text(P::factor4), "       ");
    if (t.penalty == 0) {
      // Nothing was figured: the required installments stay as they were.
      EXPECT_EQ(at(P::required1), 777);
      EXPECT_EQ(at(P::underpaid1), 0);
      EXPECT_EQ(at_text(P::end1), "        ");
    } else {
      EXPECT_EQ(at(P::required1), 24750);
      EXPECT_EQ(at(P::underpaid2), 49500);
      EXPECT_EQ(at_text(P::factor2), "0.01722");
      EXPECT_EQ(at(P::penalty3), 1953);
    }
  }
}

// Tax 2,000.00, nothing withheld, 1993 tax 1,000.00: required 1,000.00, a
// quarter 250.00.  The short method takes withholding as paid evenly and
// equal installments; either answer 'N' takes the regular method.
TEST_F(Penalty, AnswersChooseTheMethod) {
  struct Case {
    char a, b, c;
    const char* settled;
  };
  for (const Case t : {Case{' ', ' ', ' ', "YYY"}, Case{'N', ' ', 'Y', "NYN"}, Case{'Y', 'N', 'Y', "YNN"},
                       Case{'x', 'Y', 'N', "YYN"}}) {
    SCOPED_TRACE(t.settled);
    main_return(dollars(2000), 0);
    answers(t.a, t.b, t.c);
    set(P::prior_year_tax, dollars(1000));
    set(P::required1, dollars(250));
    set(P::required2, dollars(250));
    set(P::required3, dollars(250));
    compute();

    const std::string settled{static_cast<char>(at(P::equal_withholding)),
                              static_cast<char>(at(P::equal_installments)), static_cast<char>(at(P::short_method))};
    EXPECT_EQ(settled, t.settled);
    const bool short_method = t.settled[2] == 'Y';
    // Short: 1,000.00 x .05056 = 50.56, paid on 04/15/95.
    // Regular: nothing is ever paid, so each installment runs its cells to
    // their ends at the form's printed factors, on what is short so far:
    //   1:   250.00 x .01002 = 2.5050 -> 2.50 (cents truncated)
    //   2:   500.00 x (.00246 + .01476 = .01722, .0172199998 in single
    //        precision) = 8.6099 -> 8.60
    //   3:   750.00 x (.00287 + .02344 = .02631) = 19.7325 -> 19.73
    //   4: 1,000.00 x .01972 (.0197199993) = 19.7199 -> 19.71
    // 2.50 + 8.60 + 19.73 + 19.71 = 50.54.
    EXPECT_EQ(at(P::short_underpayment), short_method ? dollars(1000) : 0);
    EXPECT_EQ(at(P::underpaid1), short_method ? 0 : dollars(250));
    EXPECT_EQ(get(L::penalty), short_method ? 5056 : 5054);
    if (!short_method) {
      EXPECT_EQ(at(P::regular_penalty), 5054);
    }
  }
}

// 1,000.03 withheld: a quarter is 250.00 (cents truncated), the fourth
// quarter takes the rest, 250.03; an overridden quarter stands and the
// fourth still takes the rest: 1,000.03 - 250 - 300 - 250 = 200.03.
TEST_F(Penalty, WithholdingInEqualQuartersLeavesTheCentsToTheLast) {
  main_return(dollars(2000), dollars(1000) + 3);
  compute();
  EXPECT_EQ(at(P::withheld_q1), dollars(250));
  EXPECT_EQ(at(P::withheld_q2), dollars(250));
  EXPECT_EQ(at(P::withheld_q3), dollars(250));
  EXPECT_EQ(at(P::withheld_q4), dollars(250) + 3);

  set(P::withheld_q2, dollars(300));
  override_line(P::kForm, P::withheld_q2);
  compute();
  EXPECT_EQ(at(P::withheld_q2), dollars(300));
  EXPECT_EQ(at(P::withheld_q4), dollars(200) + 3);
}

// Tax 2,000.00, nothing withheld, 1993 tax 1,000.00, equal installments:
// a quarter is 250.00 and the fourth takes the rest.  Overriding the first
// installment keeps all four as they stand; overriding only the fourth
// keeps that one.
TEST_F(Penalty, OverriddenInstallmentsKeepTheirFigures) {
  main_return(dollars(2000), 0);
  answers('Y', 'Y', 'N');
  set(P::prior_year_tax, dollars(1000));
  compute();
  EXPECT_EQ(at(P::required2), dollars(250));
  EXPECT_EQ(at(P::required4), dollars(250));

  set(P::required1, dollars(400));
  set(P::required2, dollars(100));
  set(P::required4, dollars(111));
  override_line(P::kForm, P::required1);
  compute();
  EXPECT_EQ(at(P::required1), dollars(400));
  EXPECT_EQ(at(P::required2), dollars(100));
  EXPECT_EQ(at(P::required4), dollars(111));

  s.records.line_flags[P::kForm].fill(0);
  set(P::required4, dollars(111));
  override_line(P::kForm, P::required4);
  compute();
  EXPECT_EQ(at(P::required1), dollars(250));
  EXPECT_EQ(at(P::required2), dollars(250));
  EXPECT_EQ(at(P::required4), dollars(111));
}

// Short method on an underpayment of 1,000.00 (tax 2,000.00, 1993 tax
// 1,000.00, nothing paid): 1,000.00 x .05056 = 50.56.  Each day paid before
// 04/15/95 takes off 1,000.00 x .00021, the factor held in single precision
// (.000209999998): 30 days 629.99 cents -> 6.29, 10 days 209.99 -> 2.09.
TEST_F(Penalty, ShortMethodReducedForEachDayPaidEarly) {
  struct Case {
    const char* balance_date;
    const char* short_date;  // overridden, when given
    int32_t reduction;
  };
  for (const Case t : {Case{"", nullptr, 0}, Case{"03/16/95", nullptr, 629}, Case{"03/16/95", "04/05/95", 209}}) {
    SCOPED_TRACE(t.balance_date);
    main_return(dollars(2000), 0);
    set(P::prior_year_tax, dollars(1000));
    set_text(P::balance_date, t.balance_date);
    s.records.line_flags[P::kForm].fill(0);
    if (t.short_date) {
      set_text(P::short_date, t.short_date);
      override_line(P::kForm, P::short_date);
    }
    compute();

    EXPECT_EQ(at(P::short_underpayment), dollars(1000));
    EXPECT_EQ(at(P::short_charge), 5056);
    EXPECT_EQ(at_text(P::short_date), t.short_date ? t.short_date : *t.balance_date ? t.balance_date : "04/15/95");
    EXPECT_EQ(at(P::short_reduction), t.reduction);
    EXPECT_EQ(at(P::short_penalty), 5056 - t.reduction);
    EXPECT_EQ(get(L::penalty), 5056 - t.reduction);
  }
}

// The short method's charge is the underpayment times .05056, the product
// rounded to single precision and then truncated.  814.28 (tax 2,000.00,
// 1993 tax 814.28, nothing paid): 81,428 x .05056 = 4,116.99968, whose
// nearest single is 4,116.99951 -> 41.16 (a rate held in single precision,
// a shade above .05056, would make it 4,117.0007 -> 41.17).
TEST_F(Penalty, ShortMethodChargeRoundsTheProductToSinglePrecision) {
  main_return(dollars(2000), 0);
  set(P::prior_year_tax, 81428);
  compute();
  EXPECT_EQ(at(P::short_underpayment), 81428);
  EXPECT_EQ(at(P::short_charge), 4116);
  EXPECT_EQ(get(L::penalty), 4116);
}

// Regular method, tax 10,000.00, 1993 tax 4,000.00: four installments of
// 1,000.00.  Withholding of 1,000.00 entered on the first quarter only; the
// balance of 9,000.00 is paid with the return.  Installment 1 is met; 2 is
// never paid, 1,000.00 short: cells to 06/30/94 (15 days) and 09/15/94 (77
// days), full cells at .00246 and .01476, added .01722, held in single
// precision (.0172199998): 1,721.99 cents -> 17.21.  Installment 3, 2,000.00
// short (1,000.00 carried): .00287 + .02344 = .02631 (.0263100006):
// 5,262.00 cents -> 52.62.  Installment 4, 3,000.00 short, ends with the
// balance on 04/15/95: 90 days, .01972 (.0197199993): 5,915.99 -> 59.15.
TEST_F(Penalty, InstallmentNeverPaidRunsThroughBothItsCells) {
  main_return(dollars(10000), dollars(1000));
  answers('N', ' ', ' ');
  set(P::prior_year_tax, dollars(4000));
  set(P::withheld_q1, dollars(1000));
  set(P::withheld_q2, 0);
  set(P::withheld_q3, 0);
  compute();

  EXPECT_EQ(at(P::underpaid1), 0);
  EXPECT_EQ(at_text(P::end1), "        ");
  EXPECT_EQ(at(P::underpaid2), dollars(1000));
  EXPECT_EQ(at_text(P::end2a), "06/30/94");
  EXPECT_EQ(at(P::days2a), 15);
  EXPECT_EQ(at_text(P::factor2a), "0.00246");
  EXPECT_EQ(at_text(P::end2b), "09/15/94");
  EXPECT_EQ(at(P::days2b), 77);
  EXPECT_EQ(at_text(P::factor2b), "0.01476");
  EXPECT_EQ(at_text(P::factor2), "0.01722");
  EXPECT_EQ(at(P::penalty2), 1721);
  EXPECT_EQ(at_text(P::factor3), "0.02631");
  EXPECT_EQ(at(P::penalty3), 5262);
  EXPECT_EQ(at_text(P::end4), "04/15/95");
  EXPECT_EQ(at(P::days4), 90);
  EXPECT_EQ(at(P::penalty4), 5915);
  EXPECT_EQ(at(P::regular_penalty), 1721 + 5262 + 5915);
  EXPECT_EQ(get(L::penalty), 1721 + 5262 + 5915);
}

// Installment 1 of 1,000.00 has 500.00 withheld on 04/15/94 and is made up
// by a payment of 2,000.00 on 05/15/94 (row 2): its cell ends that day, 30
// days, 30 x (1/365) x .06 = .0049315 ("0.00493"); 500.00 short x .0049315
// = 246.57 cents -> 2.46.  An overridden end date stands instead: 05/05/94,
// 20 days, .0032877 ("0.00329"), 164.38 cents -> 1.64.
TEST_F(Penalty, InstallmentCompletedByALatePaymentEndsOnItsDate) {
  struct Case {
    const char* entered_end;
    const char* end;
    int days;
    const char* factor;
    int32_t penalty;
  };
  for (const Case t : {Case{nullptr, "05/15/94", 30, "0.00493", 246}, Case{"05/05/94", "05/05/94", 20, "0.00329", 164}}) {
    SCOPED_TRACE(t.end);
    main_return(dollars(10000), dollars(500));
    answers('N', ' ', ' ');
    set(P::prior_year_tax, dollars(4000));
    set(P::withheld_q1, dollars(500));
    set(P::withheld_q2, 0);
    set(P::withheld_q3, 0);
    set(P::payment2, dollars(2000));
    set_text(P::payment2_date, "05/15/94");
    s.records.line_flags[P::kForm].fill(0);
    if (t.entered_end) {
      set_text(P::end1, t.entered_end);
      override_line(P::kForm, P::end1);
    }
    compute();

    EXPECT_EQ(at(P::paid1), dollars(500));
    EXPECT_EQ(at(P::underpaid1), dollars(500));
    EXPECT_EQ(at_text(P::end1), t.end);
    EXPECT_EQ(at(P::days1), t.days);
    EXPECT_EQ(at_text(P::factor1), t.factor);
    EXPECT_EQ(at(P::penalty1), t.penalty);
  }
}

// Regular method (answer C 'N'), nothing withheld: tax 4,000.00 less
// payments of 1,000.00 leaves a balance of 3,000.00 paid on 04/15/95.  A
// payment of 1,000.00 after 01/15/95 (row 4) counts in the fourth period;
// dated after the balance it is the latest entry and does not count, and
// the balance counts instead.
TEST_F(Penalty, PaymentAfterTheLastDueDateCountsUnlessItIsTheLatest) {
  struct Case {
    const char* date;
    int32_t fourth_period;
  };
  for (const Case t : {Case{"02/01/95", dollars(1000)}, Case{"04/20/95", dollars(3000)}}) {
    SCOPED_TRACE(t.date);
    main_return(dollars(4000), 0);
    put(L::total_payments, dollars(1000));
    answers(' ', ' ', 'N');
    set(P::prior_year_tax, dollars(2000));
    set(P::payment4, dollars(1000));
    set_text(P::payment4_date, t.date);
    compute();

    EXPECT_EQ(at(P::balance_paid), dollars(3000));
    EXPECT_EQ(at(P::paid1) + at(P::paid2) + at(P::paid3), 0);
    EXPECT_EQ(at(P::paid4), t.fourth_period);
  }
}

}  // namespace
}  // namespace ny94::test
