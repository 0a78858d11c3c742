// The supporting forms whose computations are still to be written.  Each
// does what every supporting computation begins with, activating its form's
// record in the work area, and changes nothing else, so that a recalculation
// leaves their amounts as typed.  Move a form's function into its own source
// when its computation lands.
#include "forms/activate.h"
#include "forms/forms.h"
#include "recalc/compute_form.h"

namespace ny94::recalc {

// The nonresident return's computation comes later; it is a main form and
// has no record of its own to activate.
void compute_it203(forms::Forms&) {}

// Credit for income tax paid to another jurisdiction: its computation comes later.
void compute_other_state_credit(forms::Forms& forms) { forms::activate_form_record(forms.screen, 4); }

// Resident credits and other taxes attachment: its computation comes later.
void compute_resident_attachment(forms::Forms& forms) { forms::activate_form_record(forms.screen, 5); }

// Amended resident return: its computation comes later.
void compute_amended_return(forms::Forms& forms) { forms::activate_form_record(forms.screen, 6); }

// Nonresident credits and other taxes attachment: its computation comes later.
void compute_nonresident_attachment(forms::Forms& forms) { forms::activate_form_record(forms.screen, 7); }

// Nonresident wage allocation by days worked: its computation comes later.
void allocate_wages(forms::Forms& forms) { forms::activate_form_record(forms.screen, 8); }

// Nonresident spouse statement: its computation comes later.
void spouse_statement(forms::Forms& forms) { forms::activate_form_record(forms.screen, 9); }

// Real property tax credit: its computation comes later.
void compute_property_tax_credit(forms::Forms& forms) { forms::activate_form_record(forms.screen, 10); }

// Earned income credit: its computation comes later.
void compute_earned_income_credit(forms::Forms& forms) { forms::activate_form_record(forms.screen, 11); }

// Next year's estimated tax worksheet: its computation comes later.
void compute_next_year_estimate(forms::Forms& forms) { forms::activate_form_record(forms.screen, 12); }

// Underpayment of estimated tax penalty: its computation comes later.
void compute_penalty(forms::Forms& forms) { forms::activate_form_record(forms.screen, 13); }

// Minimum income tax: its computation comes later.
void compute_minimum_tax(forms::Forms& forms) { forms::activate_form_record(forms.screen, 14); }

// Change of city resident status: its computation comes later.
void compute_it360(forms::Forms& forms) { forms::activate_form_record(forms.screen, 15); }

// Extension of time to file: its computation comes later.
void compute_extension(forms::Forms& forms) { forms::activate_form_record(forms.screen, 16); }

// Unincorporated business tax: its computation comes later.
void compute_nyc202(forms::Forms& forms) { forms::activate_form_record(forms.screen, 17); }

// Unincorporated business tax, short form: its computation comes later.
void compute_nyc202ez(forms::Forms& forms) { forms::activate_form_record(forms.screen, 18); }

// Nonresident earnings tax of one earner: its computation comes later.
void compute_nyc203(forms::Forms& forms, int) { forms::activate_form_record(forms.screen, 19); }

// Estimated unincorporated business tax installments: its computation comes later.
void compute_ubt_installments(forms::Forms& forms) { forms::activate_form_record(forms.screen, 20); }

// Yonkers nonresident earnings tax of one earner: its computation comes later.
void compute_y203(forms::Forms& forms, int) { forms::activate_form_record(forms.screen, 21); }

// Estimated tax payments: its computation comes later.
void compute_estimated_payments(forms::Forms& forms) { forms::activate_form_record(forms.screen, 22); }

// Itemized deduction limitation worksheet: its computation comes later.
void compute_itemized_limitation(forms::Forms& forms) { forms::activate_form_record(forms.screen, 24); }

}  // namespace ny94::recalc
