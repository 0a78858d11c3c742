// Credits and attachments: computations still to be written.  Each does what
// every supporting computation begins with, activating its form's record in
// the work area, and changes nothing else, so that a recalculation leaves
// their amounts as typed.  Replace this file by the forms' own sources.
#include "forms/activate.h"
#include "forms/forms.h"
#include "recalc/compute_form.h"

namespace ny94::recalc {

// Credit for income tax paid to another jurisdiction: its computation comes later.
void compute_other_state_credit(forms::Forms& forms) { forms::activate_form_record(forms.screen, 4); }

// Resident credits and other taxes attachment: its computation comes later.
void compute_resident_attachment(forms::Forms& forms) { forms::activate_form_record(forms.screen, 5); }

// Nonresident credits and other taxes attachment: its computation comes later.
void compute_nonresident_attachment(forms::Forms& forms) { forms::activate_form_record(forms.screen, 7); }

// Real property tax credit: its computation comes later.
void compute_property_tax_credit(forms::Forms& forms) { forms::activate_form_record(forms.screen, 10); }

// Earned income credit: its computation comes later.
void compute_earned_income_credit(forms::Forms& forms) { forms::activate_form_record(forms.screen, 11); }

// Minimum income tax: its computation comes later.
void compute_minimum_tax(forms::Forms& forms) { forms::activate_form_record(forms.screen, 14); }

}  // namespace ny94::recalc
