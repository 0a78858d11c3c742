// Next year's estimated tax worksheet: its computation is still to be
// written.  It activates its form's record in the work area, as every
// supporting computation begins, and changes nothing else.  Replace this
// file by the form's own source.
#include "forms/activate.h"
#include "forms/forms.h"
#include "recalc/compute_form.h"

namespace ny94::recalc {

void compute_next_year_estimate(forms::Forms& forms) { forms::activate_form_record(forms.screen, 12); }

}  // namespace ny94::recalc
