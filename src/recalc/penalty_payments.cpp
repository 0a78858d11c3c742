// Form 13's payment table: nine payments with the day each was made, kept in
// the return's scratch block while the penalty is figured.
#include <algorithm>

#include "model/session.h"
#include "model/posting_area.h"
#include "recalc/arithmetic.h"
#include "recalc/penalty.h"
#include "recalc/record_access.h"

namespace ny94::recalc {
namespace penalty {

YearDays year_days() {
  YearDays d{};
  for (int k = 0; k < 4; ++k) d.due[k] = day_number(kDueDates[k]);
  d.end = day_number(kEndDate);
  return d;
}

bool blank_date(std::string_view date) {
  return std::all_of(date.begin(), date.end(), [](char c) { return c == ' '; });
}

Payment payment(const model::Session& forms, int entry) {
  return {get32(slot(forms, posting::kPenaltyPaymentAmounts + 4 * entry)),
          static_cast<uint16_t>(get16(slot(forms, posting::kPenaltyPaymentDays + 2 * entry)))};
}

void put_payment(model::Session& forms, int entry, Payment p) {
  put32(slot(forms, posting::kPenaltyPaymentAmounts + 4 * entry), p.amount);
  put16(slot(forms, posting::kPenaltyPaymentDays + 2 * entry), static_cast<int16_t>(p.day));
}

}  // namespace penalty

// Each position in turn is swapped with every later entry of an earlier day,
// so that it ends with the earliest of the rest; an entry of the same day is
// never swapped.
void sort_payments(model::Session& forms) {
  for (int i = 0; i < posting::kPenaltyPaymentEntries; ++i) {
    for (int j = i + 1; j < posting::kPenaltyPaymentEntries; ++j) {
      const penalty::Payment a = penalty::payment(forms, i);
      const penalty::Payment b = penalty::payment(forms, j);
      if (b.day < a.day) {
        penalty::put_payment(forms, i, b);
        penalty::put_payment(forms, j, a);
      }
    }
  }
}

}  // namespace ny94::recalc
