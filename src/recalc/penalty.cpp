// The underpayment of estimated tax penalty (form 13): the payments and
// withholding of the year, the required annual payment, and the penalty by
// the short or the regular method into the main return's penalty line.
#include <algorithm>

#include "model/activate.h"
#include "model/session.h"
#include "model/posting_area.h"
#include "recalc/arithmetic.h"
#include "recalc/compute_form.h"
#include "recalc/payment_lines.h"
#include "recalc/penalty.h"
#include "recalc/record_access.h"
#include "recalc/resident_steps.h"

namespace ny94::recalc {
namespace {

namespace F = fields::IT21059;
namespace P = payment_lines;

constexpr int kForm = F::kForm;
constexpr int64_t kNoPenaltyBelow = 10000;  // $100.00
constexpr int kNinetyPercent = 9000;

// The rows of payments: four estimated payments and the balance paid with
// the return, each with its date.
struct Row {
  fields::Field amount, date;
};
constexpr Row kRows[5] = {{F::payment1, F::payment1_date},
                          {F::payment2, F::payment2_date},
                          {F::payment3, F::payment3_date},
                          {F::payment4, F::payment4_date},
                          {F::balance_paid, F::balance_date}};

void settle_answers(uint8_t* r) {
  const auto yes_unless_no = [r](fields::Field f) {
    if (get(r, f) != 'N') put(r, f, 'Y');
  };
  yes_unless_no(F::equal_withholding);
  yes_unless_no(F::equal_installments);
  // The short method assumes both.
  if (get(r, F::equal_withholding) == 'N' || get(r, F::equal_installments) == 'N') put(r, F::short_method, 'N');
  yes_unless_no(F::short_method);
}

// The withholding by quarter: with answer A, a quarter of it on each due
// date and the cents left over on the last.
void withholding_quarters(model::Session& forms, uint8_t* r, int64_t withheld) {
  if (get(r, F::equal_withholding) == 'Y') {
    const int64_t quarter = round_dollars(withheld / 4, forms.options.whole_dollar);
    for (const fields::Field f : {F::withheld_q1, F::withheld_q2, F::withheld_q3})
      store_unless_guarded(forms, kForm, r, f, quarter);
  }
  put(r, F::withheld_q4, withheld - get(r, F::withheld_q1) - get(r, F::withheld_q2) - get(r, F::withheld_q3));
}

// Part I: the tax the year required and what withholding left of it.
void required_annual_payment(model::Session& forms, uint8_t* r, const uint8_t* m, int64_t withheld) {
  put(r, F::total_tax, get(m, P::total_tax) - get(m, P::whole_dollar_line));
  put(r, F::earned_income_credit, get(m, P::eic));
  put(r, F::property_tax_credit, get(m, P::property_credit));
  put(r, F::credits, get(r, F::earned_income_credit) + get(r, F::property_tax_credit));
  put(r, F::net_tax, less_floor(get(r, F::total_tax), get(r, F::credits)));
  put(r, F::ninety_percent, percent_of(get(r, F::net_tax), kNinetyPercent, forms.options.whole_dollar));
  put(r, F::withheld, withheld);
  put(r, F::net_after_withholding, less_floor(get(r, F::net_tax), withheld));
  put(r, F::required_payment, std::min(get(r, F::prior_year_tax), get(r, F::ninety_percent)));
}

}  // namespace

void compute_penalty(model::Session& forms) {
  model::activate_form_record(forms.screen, kForm);
  uint8_t* r = forms.screen.records.work.data();
  uint8_t* m = forms.screen.records.main.data();

  if (penalty::blank_date(text(r, F::balance_date))) put_text(r, F::balance_date, penalty::kEndDate);
  settle_answers(r);
  store_unless_guarded(forms, kForm, r, F::balance_paid, less_floor(get(m, P::total_tax), get(m, P::total_payments)));
  const penalty::YearDays days = penalty::year_days();

  const int64_t withheld = get(m, P::yonkers_withheld) + get(m, P::state_withheld) + get(m, P::city_withheld);
  withholding_quarters(forms, r, withheld);

  if (has_copies(forms, fields::ESTPAY::kForm)) {
    put(r, F::paid_april, read_slot(forms, posting::kEstimatedPayments[0]));
    for (int row = 0; row < 4; ++row) put(r, kRows[row].amount, read_slot(forms, posting::kEstimatedPayments[row + 1]));
  }
  for (int row = 0; row < 5; ++row)
    penalty::put_payment(forms, row, {get(r, kRows[row].amount), day_number(text(r, kRows[row].date))});

  required_annual_payment(forms, r, m, withheld);

  const bool due = get(r, F::net_after_withholding) >= kNoPenaltyBelow;
  const bool short_method = get(r, F::short_method) == 'Y';
  if (!due || !short_method) penalty::clear_short_method(forms, r);
  if (!due || short_method) penalty::clear_regular_method(forms, r);
  if (due && short_method) penalty::short_method(forms, r, days);
  if (due && !short_method) penalty::regular_method(forms, r, days);

  put(m, P::penalty, get(r, F::regular_penalty) + get(r, F::short_penalty));
}

}  // namespace ny94::recalc
