#include "recalc/credit_steps.h"

#include "forms/activate.h"
#include "forms/forms.h"
#include "recalc/resident_steps.h"

namespace ny94::recalc {

int main_form_of(const forms::Forms& forms) { return forms.ret.copies.entries[0].form; }

bool compute_child(forms::Forms& forms, int child, int self) {
  if (!has_copies(forms, child)) return false;
  compute_supporting(forms, child);
  forms::activate_form_record(forms.screen, self);
  return true;
}

}  // namespace ny94::recalc
