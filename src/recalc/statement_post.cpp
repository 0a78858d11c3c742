#include "model/activate.h"
#include "model/copies.h"
#include "model/session.h"
#include "model/statement.h"
#include "recalc/arithmetic.h"
#include "recalc/record_access.h"
#include "recalc/statement.h"
#include "screen/screenfile.h"

namespace ny94::recalc {
namespace {

using fields::STMT::kForm;
namespace STMT = fields::STMT;

constexpr int kLines = model::kStatementLines;

// A description counts as written when anything but blanks stands before
// its terminator.
bool written(std::string_view description) { return description.find_first_not_of(' ') != std::string_view::npos; }

// Makes a copy the current form and its loaded copy.
void make_current(model::Session& forms, int form, int copy_index) {
  screen::load_screen(forms.screen, form);
  screen::select_form(forms.screen, form);
  model::select_copy(forms, form, copy_index);
}

// Stores an amount into line `line` of the current form through the bound
// place of that field.
void store_line(model::Session& forms, int line, int64_t amount) {
  const auto& fields = forms.screen.store.forms.fields;
  if (line < 0 || line >= static_cast<int>(fields.size())) return;
  uint8_t* place = fields[static_cast<size_t>(line)].value;
  if (place) put32(place, amount);
}

}  // namespace

void post_statement(model::Session& forms, int copy_index) {
  if (copy_index < 1 || copy_index > forms.ret.copies.count) return;
  model::activate_form_record(forms.screen, kForm);
  uint8_t* record = forms.screen.records.work.data();
  int64_t sum = 0;
  bool empty = true;
  // The lines are read bare, and noted for an explanation once, after the
  // loop: a statement is summed at every recalculation of its return.
  for (int line = 0; line < kLines; ++line) {
    const int64_t amount = model::get(record, model::statement_amount(line));
    if (empty && (amount != 0 || written(model::text(record, model::statement_description(line))))) empty = false;
    sum += amount;
  }
  if (model::recorder()) {
    for (int line = 0; line < kLines; ++line) noting::read(record, model::statement_amount(line));
  }
  // The total is a 32-bit amount like every other.
  int64_t total = static_cast<int64_t>(sum);
  put(record, STMT::total, total);

  const model::CopyEntry entry = forms.ret.copies.entries[static_cast<size_t>(copy_index)];
  // A statement on a line of another statement hands on its exact cents;
  // the outer statement rounds once, when it posts its own total.
  if (entry.parent_form != kForm) total = round_dollars(total, forms.options.whole_dollar);
  if (empty) return;

  const int parent_form = entry.parent_form;
  const int parent = model::find_copy(forms, parent_form, entry.parent_copy);
  // With the parent's screen at hand only its record has to be made
  // current; otherwise its screen is loaded as well.
  if (const screen::FieldDesc* line = screen::field_in_memory(forms.screen, parent_form, entry.parent_line)) {
    screen::select_form(forms.screen, parent_form);
    if (model::select_copy(forms, parent_form, parent) && line->value) put32(line->value, total);
    screen::select_form(forms.screen, kForm);
    model::select_copy(forms, kForm, copy_index);
    return;
  }
  make_current(forms, parent_form, parent);
  store_line(forms, entry.parent_line, total);
  make_current(forms, kForm, copy_index);
}

}  // namespace ny94::recalc
