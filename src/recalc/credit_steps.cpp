/*
 * Reads the main form's number from the copy list and computes attached forms on behalf of the
 * form being worked on.
 */
#include "recalc/credit_steps.h"

#include "model/activate.h"
#include "model/session.h"
#include "recalc/resident_steps.h"

namespace ny94::recalc {

int main_form_of(const model::Session& forms) { return forms.ret.copies.entries[0].form; }

bool compute_child(model::Session& forms, int child, int self) {
  if (!has_copies(forms, child)) return false;
  compute_supporting(forms, child);
  // The child's computation works on its own record, so the caller's is activated again before it
  // goes on.
  model::activate_form_record(forms.screen, self);
  return true;
}

}  // namespace ny94::recalc
