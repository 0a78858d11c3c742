// The resident attachment (form 5): the other State credits, the other State
// taxes and the other City taxes that the IT-201 takes as single lines.  The
// credit for tax paid elsewhere, the minimum income tax and the City tax of a
// part-year resident come from the forms attached below it.
#include "model/activate.h"
#include "model/session.h"
#include "model/posting_area.h"
#include "recalc/arithmetic.h"
#include "recalc/attachment_credits.h"
#include "recalc/compute_form.h"
#include "recalc/credit_steps.h"
#include "recalc/record_access.h"

namespace ny94::recalc {
namespace {

namespace A = fields::IT201ATT;
namespace L = fields::IT201;

constexpr int kForm = A::kForm;

}  // namespace

void compute_resident_attachment(model::Session& forms) {
  model::activate_form_record(forms.screen, kForm);
  uint8_t* u = forms.screen.records.work.data();
  uint8_t* m = forms.screen.records.main.data();
  auto v = [u](fields::Field f) { return get(u, f); };
  auto set = [u](fields::Field f, int64_t value) { put(u, f, value); };

  attachment_credits(forms, kForm, L::other_credits, A::city_mintax);
  if (v(A::lump_tax) == 0) {
    for (const fields::Field f : {A::total_nycredits, A::nytax, A::excess_credits, A::net_lump}) set(f, 0);
  } else {
    set(A::total_nycredits, get(m, L::total_credits));
    set(A::nytax, get(m, L::state_tax));
    set(A::excess_credits, less_floor(v(A::total_nycredits), v(A::nytax)));
    set(A::net_lump, less_floor(v(A::lump_tax), v(A::excess_credits)));
  }
  set(A::total_taxes, v(A::net_lump) + v(A::net_recapture) + v(A::minimum_tax) + v(A::accum_tax) +
                          v(A::other_taxes) + v(A::jur_recapture));
  put(m, L::other_taxes, v(A::total_taxes));

  if (v(A::city_lump) == 0) {
    for (const fields::Field f : {A::city_credits, A::city_tax, A::city_excess, A::city_netlump}) set(f, 0);
  } else {
    set(A::city_credits, get(m, L::city_credits));
    set(A::city_tax, get(m, L::city_tax));
    set(A::city_excess, less_floor(v(A::city_credits), v(A::city_tax)));
    set(A::city_netlump, less_floor(v(A::city_lump), v(A::city_excess)));
  }
  if (compute_child(forms, fields::IT3601::kForm, kForm)) {
    set(A::city_partyear, read_slot(forms, posting::kPartYearNetCityTax));
  } else {
    set(A::city_partyear, 0);  // only a change of City residence has one
  }
  set(A::city_total, v(A::city_partyear) + v(A::city_mintax) + v(A::city_other) + v(A::city_netlump));
  put(m, L::other_city_taxes, v(A::city_total));
  post_attachment_lines(forms);
}

}  // namespace ny94::recalc
