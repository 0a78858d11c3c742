// The minimum income tax on items of tax preference (form 14): 6% for the
// State and 2.85% for a City resident, on the preference income above the
// specific deduction and the regular tax.  Column A (the federal amounts)
// belongs to the IT-203 only.
#include "model/activate.h"
#include "model/session.h"
#include "model/posting_area.h"
#include "recalc/arithmetic.h"
#include "recalc/compute_form.h"
#include "recalc/credit_steps.h"
#include "recalc/main_header.h"
#include "recalc/record_access.h"

namespace ny94::recalc {
namespace {

namespace T = fields::IT220;
namespace L = fields::IT201;

constexpr int kForm = T::kForm;
constexpr int64_t kSpecificDeduction = 500000;          // $5,000.00
constexpr int64_t kSeparateSpecificDeduction = 250000;  // $2,500.00, married filing separately
constexpr int kStateRate = 600;                         // 6%
constexpr int kCityRate = 285;                          // 2.85%

// The earned income credit shares its place on the three main forms.
static_assert(fields::IT203::eic.offset == L::eic.offset && fields::IT200::eic.offset == L::eic.offset);

// One column of parts I and II.
struct Column {
  fields::Field realdep, leasedep, pollution, depletion, drilling, subtotal, othpref, totpref;
  fields::Field exempt, invest, modif, leaseback, pollback, reduct, netpref;
};
constexpr Column kFederal = {T::a_realdep, T::a_leasedep, T::a_pollution, T::a_depletion, T::a_drilling,
                             T::a_subtotal, T::a_othpref, T::a_totpref, T::a_exempt, T::a_invest,
                             T::a_modif, T::a_leaseback, T::a_pollback, T::a_reduct, T::a_netpref};
constexpr Column kNewYork = {T::b_realdep, T::b_leasedep, T::b_pollution, T::b_depletion, T::b_drilling,
                             T::b_subtotal, T::b_othpref, T::b_totpref, T::b_exempt, T::b_invest,
                             T::b_modif, T::b_leaseback, T::b_pollback, T::b_reduct, T::b_netpref};

void net_preference(uint8_t* u, const Column& c) {
  auto v = [u](fields::Field f) { return get(u, f); };
  put(u, c.subtotal, v(c.realdep) + v(c.leasedep) + v(c.pollution) + v(c.depletion) + v(c.drilling));
  put(u, c.totpref, v(c.subtotal) + v(c.othpref));
  // Lines 12 and 13 repeat lines 2 and 3 among the reductions.
  put(u, c.leaseback, v(c.leasedep));
  put(u, c.pollback, v(c.pollution));
  put(u, c.reduct, v(c.exempt) + v(c.invest) + v(c.modif) + v(c.leaseback) + v(c.pollback));
  put(u, c.netpref, less_floor(v(c.totpref), v(c.reduct)));
}

void clear_column(uint8_t* u, const Column& c) {
  for (const fields::Field f : {c.realdep, c.leasedep, c.pollution, c.depletion, c.drilling, c.subtotal, c.othpref,
                                c.totpref, c.exempt, c.invest, c.modif, c.leaseback, c.pollback, c.reduct,
                                c.netpref}) {
    put(u, f, 0);
  }
}

}  // namespace

void compute_minimum_tax(model::Session& forms) {
  model::activate_form_record(forms.screen, kForm);
  uint8_t* u = forms.screen.records.work.data();
  const uint8_t* m = forms.screen.records.main.data();
  const char wd = forms.options.whole_dollar;
  auto v = [u](fields::Field f) { return get(u, f); };
  auto set = [u](fields::Field f, int64_t value) { put(u, f, value); };

  const bool nonresident = main_form_of(forms) == fields::IT203::kForm;
  set(T::with_it201, nonresident ? ' ' : 'X');
  set(T::with_it203, nonresident ? 'X' : ' ');
  net_preference(u, kFederal);
  net_preference(u, kNewYork);
  if (!nonresident) clear_column(u, kFederal);

  const bool separate = get(m, main_header::status) == '3';
  set(T::specific_ded, separate ? kSeparateSpecificDeduction : kSpecificDeduction);
  set(T::after_ded, less_floor(v(T::b_netpref), v(T::specific_ded)));

  // The regular tax after the credits the attachment and the return allow.
  int64_t tax = read_slot(forms, posting::kLumpSumTax) + get(m, L::state_tax) - get(m, L::care_credit) -
                get(m, L::eic) - get(m, L::property_credit);
  for (const int slot : posting::kAttachmentCredits) tax -= read_slot(forms, slot);
  set(T::tax_less_credits, tax > 0 ? tax : 0);
  set(T::after_tax, less_floor(v(T::after_ded), v(T::tax_less_credits)));
  set(T::min_taxable, less_floor(v(T::after_tax), v(T::nol_mod)));

  set(T::state_mintax, percent_of(v(T::min_taxable), kStateRate, wd));
  const bool city = get(m, main_header::city_resident) == 'Y';
  set(T::city_mintax, city ? percent_of(v(T::min_taxable), kCityRate, wd) : 0);
  write_slot(forms, posting::kStateMinimumTax, v(T::state_mintax));
  write_slot(forms, posting::kCityMinimumTax, v(T::city_mintax));
}

}  // namespace ny94::recalc
