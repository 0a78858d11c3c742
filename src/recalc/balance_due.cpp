#include "recalc/balance_due.h"

#include <algorithm>

#include "model/session.h"
#include "recalc/record_access.h"

namespace ny94::recalc {
namespace {

// The lines lie at the same place on the IT-201 and the IT-203.
namespace L = fields::IT203;
static_assert(L::total_tax.offset == fields::IT201::total_tax.offset &&
              L::total_payments.offset == fields::IT201::total_payments.offset &&
              L::overpayment.offset == fields::IT201::overpayment.offset &&
              L::refund.offset == fields::IT201::refund.offset &&
              L::applied_to_estimate.offset == fields::IT201::applied_to_estimate.offset &&
              L::amount_owed.offset == fields::IT201::amount_owed.offset &&
              L::penalty_box.offset == fields::IT201::penalty_box.offset &&
              L::penalty.offset == fields::IT201::penalty.offset);

}  // namespace

void settle_balance(model::Session& forms) {
  uint8_t* m = forms.screen.records.main.data();
  const int64_t tax = get(m, L::total_tax);
  const int64_t paid = get(m, L::total_payments);
  if (paid <= tax) {
    put(m, L::overpayment, 0);
    put(m, L::refund, 0);
    put(m, L::applied_to_estimate, 0);
    put(m, L::amount_owed, tax - paid);
    return;
  }
  const int64_t over = paid - tax;
  const int64_t applied = std::min(get(m, L::applied_to_estimate), over);
  put(m, L::overpayment, over);
  put(m, L::applied_to_estimate, applied);
  put(m, L::refund, over - applied);
  put(m, L::amount_owed, 0);
}

void apply_penalty(model::Session& forms) {
  uint8_t* m = forms.screen.records.main.data();
  const int64_t penalty = get(m, L::penalty);
  if (penalty <= 0) {
    put(m, L::penalty_box, ' ');
    return;
  }
  put(m, L::penalty_box, 'X');
  const int64_t owed = get(m, L::amount_owed);
  const int64_t refund = get(m, L::refund);
  if (owed > 0) {
    put(m, L::amount_owed, owed + penalty);
  } else if (refund <= penalty) {
    put(m, L::amount_owed, penalty - refund);
    put(m, L::refund, 0);
  } else {
    put(m, L::refund, refund - penalty);
  }
}

}  // namespace ny94::recalc
