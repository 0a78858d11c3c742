#include "base/forms.h"
#include "model/copies.h"
#include "model/session.h"
#include "recalc/compute_form.h"
#include "recalc/record_access.h"
#include "recalc/resident_steps.h"
#include "screen/screenfile.h"

namespace ny94::recalc {

bool has_copies(const model::Session& forms, int form) { return forms.screen.forms[form].copies > 0; }

void compute_supporting(model::Session& forms, int form) {
  if (!has_copies(forms, form)) return;
  const int copy = model::find_copy(forms, form, 1);
  if (copy == 0) return;
  const int current = forms.screen.store.current_form;
  screen::load_screen(forms.screen, form);
  screen::select_form(forms.screen, form);
  model::select_copy(forms, form, copy);
  compute_form(forms, copy);
  // The form's results stay in the work area for the caller to read, and
  // its screen stays loaded: computations work on records, and whoever
  // shows a screen loads it again after a recalculation.  A main form is
  // the current form again.
  if (base::is_main_form(current)) screen::select_form(forms.screen, current);
}

int64_t earnings_tax_total(const model::Session& forms, int form, int base) {
  int64_t total = 0;
  for (int n = 1; n <= forms.screen.forms[form].copies; ++n) total += read_slot(forms, base + 4 * n);
  return total;
}

}  // namespace ny94::recalc
