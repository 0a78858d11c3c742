// The short method of the underpayment penalty: one underpayment for the
// whole year at a flat charge, less a reduction for each day it was paid
// before the end date.
#include <algorithm>

#include "model/session.h"
#include "recalc/arithmetic.h"
#include "recalc/penalty.h"
#include "recalc/record_access.h"

namespace ny94::recalc::penalty {
namespace {

namespace F = fields::IT21059;

constexpr int kForm = F::kForm;
// The charge's rate is held in double precision, its product rounded to single
// precision; the daily rate is held in single precision and its product is
// not rounded (so that the rate, a shade below .00021, makes 30 days on
// $1,000.00 $6.29).
constexpr double kCharge = 0.05056;
constexpr float kDailyReduction = 0.00021f;

}  // namespace

void short_method(model::Session& forms, uint8_t* r, const YearDays& days) {
  const char wd = forms.options.whole_dollar;
  put(r, F::short_withheld, get(r, F::withheld));
  put(r, F::short_payments, get(r, F::payment1) + get(r, F::payment2) + get(r, F::payment3) + get(r, F::payment4) +
                                get(r, F::paid_april));
  put(r, F::short_total, get(r, F::short_withheld) + get(r, F::short_payments));
  const int64_t underpaid = less_floor(get(r, F::required_payment), get(r, F::short_total));
  put(r, F::short_underpayment, underpaid);

  const auto charge = static_cast<float>(underpaid * kCharge);
  put(r, F::short_charge, round_dollars(static_cast<int64_t>(charge), wd));

  if (!guarded(forms, kForm, F::short_date)) put_text(r, F::short_date, text(r, F::balance_date));
  const int early = std::max(0, days.end - static_cast<int>(day_number(text(r, F::short_date))));
  const double reduction = static_cast<double>(early) * underpaid * static_cast<double>(kDailyReduction);
  put(r, F::short_reduction, round_dollars(static_cast<int64_t>(reduction), wd));
  put(r, F::short_penalty, less_floor(get(r, F::short_charge), get(r, F::short_reduction)));
}

void clear_short_method(model::Session& forms, uint8_t* r) {
  for (const fields::Field f : {F::short_withheld, F::short_payments, F::short_total, F::short_underpayment,
                                F::short_charge, F::short_reduction, F::short_penalty})
    put(r, f, 0);
  if (!guarded(forms, kForm, F::short_date)) put_text(r, F::short_date, "");
}

}  // namespace ny94::recalc::penalty
