// The regular method of the underpayment penalty, section A: the four
// required installments, what was paid in each installment's period, the
// underpayment of each, and the day each installment was finally paid.
// Section B (the rate cells) takes it from there.
#include <array>

#include "model/session.h"
#include "model/posting_area.h"
#include "recalc/arithmetic.h"
#include "recalc/penalty.h"
#include "recalc/record_access.h"

namespace ny94::recalc::penalty {
namespace {

namespace F = fields::IT21059;

constexpr int kForm = F::kForm;
constexpr int kEntries = posting::kPenaltyPaymentEntries;
constexpr int kQuarterRate = 2500;  // 25%

constexpr fields::Field kRequired[4] = {F::required1, F::required2, F::required3, F::required4};
constexpr fields::Field kPaid[4] = {F::paid1, F::paid2, F::paid3, F::paid4};
constexpr fields::Field kCarry[4] = {F::carry1, F::carry2, F::carry3, F::carry4};
constexpr fields::Field kAvailable[4] = {F::available1, F::available2, F::available3, F::available4};
constexpr fields::Field kExcess[4] = {F::excess1, F::excess2, F::excess3, F::excess4};
constexpr fields::Field kUnderpaid[4] = {F::underpaid1, F::underpaid2, F::underpaid3, F::underpaid4};

// With answer B the first three are a quarter of the required annual
// payment each (otherwise the preparer enters them); the fourth is the
// rest.  An overridden first installment keeps all four as they stand.
void required_installments(model::Session& forms, uint8_t* r) {
  if (guarded(forms, kForm, F::required1)) return;
  const int64_t annual = get(r, F::required_payment);
  if (get(r, F::equal_installments) == 'Y') {
    const int64_t quarter = percent_of(annual, kQuarterRate, forms.options.whole_dollar);
    for (int k = 0; k < 3; ++k) store_unless_guarded(forms, kForm, r, kRequired[k], quarter);
  }
  store_unless_guarded(forms, kForm, r, F::required4,
                     annual - (get(r, F::required1) + get(r, F::required2) + get(r, F::required3)));
}

// The withholding of each quarter joins the table on its due date, the 1993
// overpayment credited with the first.
void withholding_entries(model::Session& forms, const uint8_t* r, const YearDays& days) {
  const int64_t withheld[4] = {get(r, F::paid_april) + get(r, F::withheld_q1), get(r, F::withheld_q2),
                               get(r, F::withheld_q3), get(r, F::withheld_q4)};
  for (int k = 0; k < 4; ++k) put_payment(forms, 5 + k, {withheld[k], days.due[k]});
}

// The period of a day: up to each due date in turn, the rest in the fourth.
int period_of(int day, const YearDays& days) {
  for (int k = 0; k < 3; ++k)
    if (day <= days.due[k]) return k;
  return 3;
}

// The latest entry of the sorted table does not count: it is the balance
// paid with the return, as a rule.
void underpayments(uint8_t* r, const model::Session& forms, const YearDays& days) {
  std::array<int64_t, 4> paid{};
  for (int e = 0; e < kEntries - 1; ++e) {
    const Payment p = payment(forms, e);
    paid[static_cast<size_t>(period_of(p.day, days))] += p.amount;
  }
  int64_t carry = 0;
  for (int k = 0; k < 4; ++k) {
    const int64_t available = paid[static_cast<size_t>(k)] + carry;
    const int64_t excess = available - get(r, kRequired[k]);
    put(r, kPaid[k], paid[static_cast<size_t>(k)]);
    put(r, kCarry[k], carry);
    put(r, kAvailable[k], available);
    put(r, kExcess[k], excess);
    put(r, kUnderpaid[k], excess < 0 ? -excess : 0);
    carry = excess;
  }
}

// The day each installment was paid in full, the payments taken in date
// order and each used up before the next: the day of the payment that
// completed it, or the end date when nothing did.  A payment that is only
// partly needed moves the day only while the installment had been paid on
// time until then.
void paid_days(const uint8_t* r, const model::Session& forms, const YearDays& days, int paid_day[4]) {
  std::array<Payment, kEntries> left{};
  for (int e = 0; e < kEntries; ++e) left[static_cast<size_t>(e)] = payment(forms, e);
  for (int k = 0; k < 4; ++k) {
    int64_t owed = get(r, kRequired[k]);
    int day = days.end;
    for (Payment& p : left) {
      if (owed <= 0) break;
      if (p.amount <= owed) {
        if (p.amount == 0) continue;
        owed -= p.amount;
        p.amount = 0;
        day = p.day;
      } else {
        if (day == days.end || day <= days.due[k]) day = p.day;
        p.amount -= owed;
        owed = 0;
      }
    }
    paid_day[k] = day;
  }
}

}  // namespace

void regular_method(model::Session& forms, uint8_t* r, const YearDays& days) {
  required_installments(forms, r);
  withholding_entries(forms, r, days);
  sort_payments(forms);
  underpayments(r, forms, days);
  int paid_day[4];
  paid_days(r, forms, days, paid_day);
  rate_cells(forms, r, paid_day);
}

void clear_regular_method(model::Session& forms, uint8_t* r) {
  for (int k = 0; k < 4; ++k) {
    for (const fields::Field f : {kPaid[k], kCarry[k], kAvailable[k], kExcess[k], kUnderpaid[k]}) put(r, f, 0);
    clear_rate_cells(forms, r, k);
  }
  put(r, F::regular_penalty, 0);
}

}  // namespace ny94::recalc::penalty
