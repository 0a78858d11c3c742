/*
 * Routes one copy of the copy list to the computation of its form. The form number in the copy's
 * entry picks the case, and the session is handed on to the one function called. A number without
 * a case leaves everything as it is.
 */
#include "recalc/compute_form.h"

#include "model/activate.h"
#include "model/session.h"
#include "recalc/it201.h"
#include "recalc/schedules.h"
#include "recalc/statement.h"

namespace ny94::recalc {

void compute_wage_statements(model::Session& forms) { model::activate_form_record(forms.screen, 26); }

void compute_form(model::Session& forms, int copy_index) {
  // The check has to come before the cast below: a negative index turned into size_t becomes a
  // huge one and would read far outside the entries.
  if (copy_index < 0 || copy_index >= model::kMaxCopies) return;
  const model::CopyEntry& entry = forms.ret.copies.entries[static_cast<size_t>(copy_index)];
  switch (entry.form) {
    case 1: compute_it201(forms); break;
    case 2: compute_short_resident(forms); break;
    case 3: compute_it203(forms); break;
    case 4: compute_other_state_credit(forms); break;
    case 5: compute_resident_attachment(forms); break;
    case 6: compute_amended_return(forms); break;
    case 7: compute_nonresident_attachment(forms); break;
    case 8: allocate_wages(forms); break;
    case 9: spouse_statement(forms); break;
    case 10: compute_property_tax_credit(forms); break;
    case 11: compute_earned_income_credit(forms); break;
    case 12: compute_next_year_estimate(forms); break;
    case 13: compute_penalty(forms); break;
    case 14: compute_minimum_tax(forms); break;
    case 15: compute_it360(forms); break;
    case 16: compute_extension(forms); break;
    case 17: compute_nyc202(forms); break;
    case 18: compute_nyc202ez(forms); break;
    case 19: compute_nyc203(forms, entry.copy_number); break;
    case 20: compute_ubt_installments(forms); break;
    case 21: compute_y203(forms, entry.copy_number); break;
    case 22: compute_estimated_payments(forms); break;
    case 23: high_income_tax(forms); break;
    case 24: compute_itemized_limitation(forms); break;
    // Takes the position in the copy list, whereas forms 19 and 21 take the copy number of their
    // entry; the two must not be swapped.
    case 25: post_statement(forms, copy_index); break;
    case 26: compute_wage_statements(forms); break;
    default: break;
  }
}

}  // namespace ny94::recalc
