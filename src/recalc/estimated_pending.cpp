// Estimated tax payments, extension and underpayment penalty: computations
// still to be written.  Each does what every supporting computation begins
// with, activating its form's record in the work area, and changes nothing
// else, so that a recalculation leaves their amounts as typed.  Replace this
// file by the forms' own sources.
#include "forms/activate.h"
#include "forms/forms.h"
#include "recalc/compute_form.h"

namespace ny94::recalc {

// Estimated tax payments: its computation comes later.
void compute_estimated_payments(forms::Forms& forms) { forms::activate_form_record(forms.screen, 22); }

// Extension of time to file: its computation comes later.
void compute_extension(forms::Forms& forms) { forms::activate_form_record(forms.screen, 16); }

// Underpayment of estimated tax penalty: its computation comes later.
void compute_penalty(forms::Forms& forms) { forms::activate_form_record(forms.screen, 13); }

}  // namespace ny94::recalc
