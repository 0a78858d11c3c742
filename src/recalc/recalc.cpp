#include "recalc/recalc.h"

#include "base/forms.h"
#include "model/copies.h"
#include "model/session.h"
#include "recalc/compute_form.h"
#include "recalc/driver.h"
#include "screen/screenfile.h"

namespace ny94::recalc {
namespace {

// Makes a copy the current form (its screen tables, and for a supporting
// form its record in the work area) and then the form's loaded copy.
void select(model::Session& forms, int copy_index) {
  const int form = forms.ret.copies.entries[static_cast<size_t>(copy_index)].form;
  screen::load_screen(forms.screen, form);
  screen::select_form(forms.screen, form);
  model::select_copy(forms, form, copy_index);
}

bool valid_copy(const model::Session& forms, int copy_index) {
  return copy_index >= 0 && copy_index <= forms.ret.copies.count && forms.ret.copies.return_in_memory();
}

}  // namespace

void recalc_copy_with(model::Session& forms, int copy_index, const ComputeCopy& compute) {
  if (!valid_copy(forms, copy_index)) return;
  int k = copy_index;
  // Each copy's parent has a lower level, so the walk ends at the main
  // return; the bound only guards a copy list that says otherwise.
  for (int steps = 0; steps < model::kMaxCopies; ++steps) {
    select(forms, k);
    compute(forms, k);
    const model::CopyEntry& entry = forms.ret.copies.entries[static_cast<size_t>(k)];
    if (base::is_main_form(entry.form)) break;
    k = model::find_copy(forms, entry.parent_form, entry.parent_copy);
  }
  select(forms, copy_index);
}

void recalc_all_with(model::Session& forms, const ComputeCopy& compute) {
  if (!forms.ret.copies.return_in_memory()) return;
  if (forms.show_status) forms.show_status("Re-calculating..");
  // Children have higher indexes than the copies they hang on: downwards
  // every child is done before its parent, ending with the main return;
  // upwards the supporting copies see the finished main return, those
  // attached on the way down among them.
  for (int k = forms.ret.copies.count; k >= 0; --k) {
    select(forms, k);
    compute(forms, k);
  }
  const int highest = forms.ret.copies.count;
  for (int k = 1; k <= highest && k <= forms.ret.copies.count; ++k) {
    select(forms, k);
    compute(forms, k);
  }
  if (forms.show_status) forms.show_status({});
}

void recalc_copy(model::Session& forms, int copy_index) { recalc_copy_with(forms, copy_index, compute_form); }
void recalc_all(model::Session& forms) { recalc_all_with(forms, compute_form); }

}  // namespace ny94::recalc
