// Nonresident and part-year return, wage allocation, spouse statement,
// change of City resident status: computations still to be written.  Each
// does what every supporting computation begins with, activating its form's
// record in the work area, and changes nothing else, so that a recalculation
// leaves their amounts as typed.  Replace this file by the forms' own
// sources.
#include "forms/activate.h"
#include "forms/forms.h"
#include "recalc/compute_form.h"

namespace ny94::recalc {

// The nonresident return's computation comes later; it is a main form and
// has no record of its own to activate.
void compute_it203(forms::Forms&) {}

// Nonresident wage allocation by days worked: its computation comes later.
void allocate_wages(forms::Forms& forms) { forms::activate_form_record(forms.screen, 8); }

// Nonresident spouse statement: its computation comes later.
void spouse_statement(forms::Forms& forms) { forms::activate_form_record(forms.screen, 9); }

// Change of city resident status: its computation comes later.
void compute_it360(forms::Forms& forms) { forms::activate_form_record(forms.screen, 15); }

}  // namespace ny94::recalc
