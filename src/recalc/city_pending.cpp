// City and Yonkers business and earnings tax forms: computations still to be
// written.  Each does what every supporting computation begins with,
// activating its form's record in the work area, and changes nothing else,
// so that a recalculation leaves their amounts as typed.  Replace this file
// by the forms' own sources.
#include "forms/activate.h"
#include "forms/forms.h"
#include "recalc/compute_form.h"

namespace ny94::recalc {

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

}  // namespace ny94::recalc
