// The tax computation worksheet comes and goes with the adjusted gross
// income: it is attached the first time the income passes $100,000.00 and
// deleted when the income falls back, except while the preparer is working
// on it (or on a form under it), so that the screen never loses its copy.
#include "base/forms.h"
#include "model/copies.h"
#include "model/delete_copy.h"
#include "model/session.h"
#include "ny94/fields.h"
#include "recalc/resident_steps.h"
#include "screen/screenfile.h"

namespace ny94::recalc {
namespace {

constexpr int kWorksheet = fields::TAXCOMP::kForm;
constexpr int64_t kWorksheetFloor = 10000000;  // $100,000.00

// The copy or one of its ancestors is a worksheet.
bool on_worksheet(const model::Session& forms, int copy) {
  const auto& entries = forms.ret.copies.entries;
  for (int steps = 0; copy > 0 && steps <= model::kMaxCopyIndex; ++steps) {
    const model::CopyEntry& c = entries[static_cast<size_t>(copy)];
    if (c.form == kWorksheet) return true;
    if (base::is_main_form(c.parent_form)) return false;
    copy = model::find_copy(forms, c.parent_form, c.parent_copy);
  }
  return false;
}

}  // namespace

void keep_tax_worksheet(model::Session& forms, int64_t agi) {
  const bool attached = has_copies(forms, kWorksheet);
  if (agi > kWorksheetFloor) {
    if (!attached) model::create_copy_from_xref(forms, kWorksheet);
    return;
  }
  if (forms.shown_copy < 0 || forms.shown_copy > forms.ret.copies.count) forms.shown_copy = 0;
  if (!attached || on_worksheet(forms, forms.shown_copy)) return;

  // Deleting renumbers the copies: the shown copy is found again by its
  // form and copy number.
  const model::CopyEntry shown = forms.ret.copies.entries[static_cast<size_t>(forms.shown_copy)];
  model::delete_copy(forms, forms.screen.forms[kWorksheet].first_copy, true);
  model::compact_copy_list(forms);
  const int again = base::is_main_form(shown.form) ? 0 : model::find_copy(forms, shown.form, shown.copy_number);
  forms.shown_copy = again;
  const int form = forms.ret.copies.entries[static_cast<size_t>(again)].form;
  screen::load_screen(forms.screen, form);
  screen::select_form(forms.screen, form);
  model::select_copy(forms, form, again);
  forms.ret.saved = false;
}

}  // namespace ny94::recalc
