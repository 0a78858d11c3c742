// The application for an extension of time to file (form 16): the taxes
// the return shows, the payments made so far, and the balance to pay with
// the application, which the estimated payments worksheet (form 22) counts
// as paid.  The worksheet is attached when the return has none.
#include "model/activate.h"
#include "model/copies.h"
#include "model/session.h"
#include "model/posting_area.h"
#include "recalc/arithmetic.h"
#include "recalc/compute_form.h"
#include "recalc/payment_lines.h"
#include "recalc/record_access.h"
#include "recalc/resident_steps.h"

namespace ny94::recalc {
namespace {

namespace X = fields::IT370;
namespace L = fields::IT201;
namespace N = fields::IT203;
namespace P = payment_lines;

constexpr int kForm = X::kForm;

struct Taxes {
  int64_t state, city, yonkers;
};

Taxes taxes_of(const uint8_t* m, int main_form) {
  if (main_form == N::kForm) {
    return {get(m, N::net_state_tax), get(m, N::att_city_taxes) + get(m, N::nyc_earnings_tax),
            get(m, N::yonkers_earnings_tax) + get(m, N::yonkers_partyear)};
  }
  return {get(m, L::net_state_tax), get(m, L::net_city_tax) + get(m, L::city_earnings_tax) + get(m, L::other_city_taxes),
          get(m, L::yonkers_earnings_tax) + get(m, L::yonkers_partyear) + get(m, L::yonkers_surcharge)};
}

// Everything paid or credited before the application: the refundable
// credits, the estimated payments of form 22's last posting and the tax
// withheld.
int64_t payments_of(const model::Session& forms, const uint8_t* m, int main_form) {
  int64_t paid = get(m, main_form == N::kForm ? N::eic_allowed : P::eic);
  for (const int slot : posting::kEstimatedPayments) paid += read_slot(forms, slot);
  return paid + get(m, P::yonkers_withheld) + get(m, P::city_withheld) + get(m, P::state_withheld) +
         get(m, P::property_credit);
}

}  // namespace

void compute_extension(model::Session& forms) {
  model::activate_form_record(forms.screen, kForm);
  uint8_t* record = forms.screen.records.work.data();
  const uint8_t* m = forms.screen.records.main.data();
  const int main_form = forms.ret.copies.entries[0].form;

  if (main_form == L::kForm || main_form == N::kForm) {
    put(record, main_form == L::kForm ? X::it201_box : X::it203_box, 'X');
    const Taxes t = taxes_of(m, main_form);
    store_unless_guarded(forms, kForm, record, X::state_tax, t.state);
    store_unless_guarded(forms, kForm, record, X::city_tax, t.city);
    store_unless_guarded(forms, kForm, record, X::yonkers_tax, t.yonkers);
  }
  const int64_t total = get(record, X::state_tax) + get(record, X::city_tax) + get(record, X::yonkers_tax);
  put(record, X::total_tax, total);
  const int64_t paid = store_unless_guarded(forms, kForm, record, X::payments, payments_of(forms, m, main_form));
  const int64_t balance = less_floor(total, paid);
  put(record, X::balance_due, balance);

  // Only the two returns the worksheet hangs on can be given one.
  if (!has_copies(forms, fields::ESTPAY::kForm) && (main_form == L::kForm || main_form == N::kForm)) {
    const int active = forms.screen.records.active_form;
    model::create_copy_from_xref(forms, fields::ESTPAY::kForm);
    model::activate_form_record(forms.screen, active);
  }
  write_slot(forms, posting::kExtensionBalance, balance);
}

}  // namespace ny94::recalc
