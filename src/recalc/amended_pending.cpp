// Amended resident return and itemized deduction limitation: computations
// still to be written.  Each does what every supporting computation begins
// with, activating its form's record in the work area, and changes nothing
// else, so that a recalculation leaves their amounts as typed.  Replace this
// file by the forms' own sources.
#include "forms/activate.h"
#include "forms/forms.h"
#include "recalc/compute_form.h"

namespace ny94::recalc {

// Amended resident return: its computation comes later.
void compute_amended_return(forms::Forms& forms) { forms::activate_form_record(forms.screen, 6); }

// Itemized deduction limitation worksheet: its computation comes later.
void compute_itemized_limitation(forms::Forms& forms) { forms::activate_form_record(forms.screen, 24); }

}  // namespace ny94::recalc
