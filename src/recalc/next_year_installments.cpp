// The four installments of next year's estimated tax.  Each installment of
// a column is its share of what the earlier installments leave of the
// balance: one fourth, one third, one half, the rest.  The earlier
// installments are taken as they stand when a pass begins, so that lines
// the preparer fixed (an installment already paid) change the later shares;
// that is why the figures settle over two passes and a further
// recalculation.  The overpayment credited to next year is taken off the
// installments in the order they fall due, State before City before
// Yonkers; the part of an installment the credit pays counts as covered
// when the later shares are worked out, so the credit lowers what is left
// to pay and is not spread over the later installments again.
#include <algorithm>

#include "model/session.h"
#include "ny94/fields.h"
#include "recalc/arithmetic.h"
#include "recalc/next_year_estimate.h"
#include "recalc/record_access.h"

namespace ny94::recalc::next_year {
namespace {

namespace W = fields::IT2105;

constexpr int kInstallments = 4;

struct Column {
  fields::Field balance;
  fields::Field installments[kInstallments];
};
constexpr Column kColumns[] = {
    {W::balance_state,
     {W::installment1_state, W::installment2_state, W::installment3_state, W::installment4_state}},
    {W::balance_city, {W::installment1_city, W::installment2_city, W::installment3_city, W::installment4_city}},
    {W::balance_yonkers,
     {W::installment1_yonkers, W::installment2_yonkers, W::installment3_yonkers, W::installment4_yonkers}},
};
constexpr int kColumnCount = static_cast<int>(std::size(kColumns));
constexpr fields::Field kTotals[kInstallments] = {W::installment1, W::installment2, W::installment3,
                                                  W::installment4};

// Installment k's share (0-based) of what is left of the balance.
int64_t share(int64_t left, int k, char wd) {
  return k == kInstallments - 1 ? left : divide_rounded(left, kInstallments - k, wd);
}

void one_pass(model::Session& forms, uint8_t* w, int64_t credit) {
  const char wd = forms.options.whole_dollar;
  int64_t stood[kColumnCount][kInstallments];
  int64_t left[kColumnCount];
  for (int c = 0; c < kColumnCount; ++c) {
    for (int k = 0; k < kInstallments; ++k) stood[c][k] = get(w, kColumns[c].installments[k]);
    left[c] = std::max<int64_t>(0, get(w, kColumns[c].balance));
  }
  int64_t remaining = credit;
  for (int k = 0; k < kInstallments; ++k) {
    for (int c = 0; c < kColumnCount; ++c) {
      const fields::Field line = kColumns[c].installments[k];
      int64_t paid_by_credit = 0;
      if (!guarded(forms, W::kForm, line)) {
        const int64_t amount = share(left[c], k, wd);
        paid_by_credit = std::clamp<int64_t>(remaining, 0, amount);
        remaining -= paid_by_credit;
        put(w, line, amount - paid_by_credit);
      }
      left[c] = less_floor(left[c], stood[c][k] + paid_by_credit);
    }
  }
  for (int k = 0; k < kInstallments; ++k) {
    int64_t total = 0;
    for (const Column& column : kColumns) total += get(w, column.installments[k]);
    put(w, kTotals[k], total);
  }
}

}  // namespace

void spread_installments(model::Session& forms, uint8_t* w, int64_t credit) {
  for (int pass = 0; pass < 2; ++pass) one_pass(forms, w, credit);
}

}  // namespace ny94::recalc::next_year
