/*
 * Carries a main return from its federal itemized deductions down to taxable income, reading and
 * writing the main record through the field set the caller passes. Each line is stored and then
 * read back by the next, so the order of the steps matters.
 */
#include "recalc/deduction_steps.h"

#include "model/session.h"
#include "recalc/arithmetic.h"
#include "recalc/record_access.h"
#include "recalc/resident_steps.h"
#include "recalc/schedules.h"

namespace ny94::recalc {

// A layout change that moves one of these lines on only one of the two returns stops the build
// here.
static_assert(fields::IT201::deduction.offset == fields::IT203::deduction.offset &&
              fields::IT201::fed_itemized.offset == fields::IT203::fed_itemized.offset &&
              fields::IT201::taxable_income.offset == fields::IT203::taxable_income.offset);

void deductions_to_taxable_income(model::Session& forms, int form, const DeductionLines& l, int64_t agi) {
  uint8_t* m = forms.screen.records.main.data();
  auto v = [m](fields::Field f) { return get(m, f); };
  auto set = [m](fields::Field f, int64_t value) { put(m, f, value); };

  compute_supporting(forms, fields::ITEMLIM::kForm);
  set(l.itemized_less_taxes, less_floor(v(l.fed_itemized), v(l.itemized_income_taxes)));
  set(l.itemized_before_adj, v(l.itemized_less_taxes) + v(l.itemized_additions));
  set(l.itemized_adj, itemized_adjustment(forms, agi, v(l.itemized_before_adj)));
  set(l.ny_itemized, less_floor(v(l.itemized_before_adj), v(l.itemized_adj)));
  set(l.agi_copy, agi);

  // The guard covers the two boxes as well, so a kept deduction also keeps the marks that go with
  // it.
  if (!guarded(forms, form, l.deduction)) {
    const int64_t standard = standard_deduction(forms);
    // A tie goes to itemizing, and a 'Y' in the itemize field chooses it even when the standard
    // deduction is larger.
    const bool itemize = v(l.ny_itemized) >= standard || v(l.itemize) == 'Y';
    set(l.deduction, itemize ? v(l.ny_itemized) : standard);
    set(l.itemized_box, itemize ? 'X' : ' ');
    set(l.standard_box, itemize ? ' ' : 'X');
  }
  set(l.agi_less_deduction, less_floor(v(l.agi_copy), v(l.deduction)));
  set(l.dependent_exemption, dependent_exemption(forms));
  store_unless_guarded(forms, form, m, l.taxable_income,
                     less_floor(v(l.agi_less_deduction), v(l.dependent_exemption)));
}

}  // namespace ny94::recalc
