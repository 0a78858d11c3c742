// The nonresident attachment (form 7): the other State credits, other State
// taxes and other City taxes of the IT-203.  The separate tax on lump-sum
// distributions is allocated by the income percentage, the refundable part
// of the earned income credit is taken off the other taxes, and a
// part-year City resident's City tax comes from the IT-360.1.  The IT-203
// computes it up to three times as its own lines become final.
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

namespace A = fields::IT203ATT;
namespace N = fields::IT203;

constexpr int kForm = A::kForm;

}  // namespace

void compute_nonresident_attachment(model::Session& forms) {
  model::activate_form_record(forms.screen, kForm);
  uint8_t* u = forms.screen.records.work.data();
  uint8_t* m = forms.screen.records.main.data();
  const char wd = forms.options.whole_dollar;
  auto v = [u](fields::Field f) { return get(u, f); };
  auto set = [u](fields::Field f, int64_t value) { put(u, f, value); };

  attachment_credits(forms, kForm, N::att_credits, A::city_mintax);
  if (v(A::lump_tax) == 0) {
    for (const fields::Field f : {A::hh_credits, A::base_tax, A::excess_credits, A::net_lump, A::income_pct,
                                  A::alloc_lump, A::total_nycredits, A::alloc_tax, A::alloc_excess,
                                  A::net_alloc_lump}) {
      set(f, 0);
    }
  } else {
    set(A::hh_credits, get(m, N::state_credits));
    set(A::base_tax, get(m, N::state_tax));
    set(A::excess_credits, less_floor(v(A::hh_credits), v(A::base_tax)));
    set(A::net_lump, less_floor(v(A::lump_tax), v(A::excess_credits)));
    set(A::income_pct, get(m, N::income_percentage));
    set(A::alloc_lump, percent_of(v(A::net_lump), v(A::income_pct), wd));
    set(A::total_nycredits, get(m, N::att_credits));
    set(A::alloc_tax, get(m, N::allocated_tax));
    set(A::alloc_excess, less_floor(v(A::total_nycredits), v(A::alloc_tax)));
    set(A::net_alloc_lump, less_floor(v(A::alloc_lump), v(A::alloc_excess)));
  }
  set(A::subtotal, v(A::net_alloc_lump) + v(A::net_recapture) + v(A::minimum_tax) + v(A::accum_tax) +
                       v(A::other_taxes) + v(A::jur_recapture));

  if (compute_child(forms, fields::IT215::kForm, kForm)) {
    set(A::eic_excess, read_slot(forms, posting::kEicRefundableExcess));
  } else {
    set(A::eic_excess, 0);  // no earned income credit, nothing refundable
  }
  set(A::total_taxes, less_floor(v(A::subtotal), v(A::eic_excess)));
  put(m, N::att_other_taxes, v(A::total_taxes));

  if (compute_child(forms, fields::IT3601::kForm, kForm)) {
    set(A::city_partyear, read_slot(forms, posting::kPartYearNetCityTax));
    set(A::city_hhcredit, read_slot(forms, posting::kPartYearCityHouseholdCredit));
    set(A::city_restax, read_slot(forms, posting::kPartYearCityTax));
  } else {
    // Only a change of City residence has a City tax of its own.
    for (const fields::Field f : {A::city_partyear, A::city_hhcredit, A::city_restax}) set(f, 0);
  }
  if (v(A::city_lump) == 0) {
    for (const fields::Field f : {A::city_hhcredit, A::city_restax, A::city_excess, A::city_netlump}) set(f, 0);
  } else {
    set(A::city_excess, less_floor(v(A::city_hhcredit), v(A::city_restax)));
    set(A::city_netlump, less_floor(v(A::city_lump), v(A::city_excess)));
  }
  set(A::city_total, v(A::city_partyear) + v(A::city_mintax) + v(A::city_other) + v(A::city_netlump));
  put(m, N::att_city_taxes, v(A::city_total));
  // Line 100 goes to the earned income credit, computed above with what
  // the previous computation posted.
  write_slot(forms, posting::kAttachmentOtherTaxes, v(A::subtotal));
  post_attachment_lines(forms);
}

}  // namespace ny94::recalc
