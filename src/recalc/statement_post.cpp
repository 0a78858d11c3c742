#include <array>

#include "forms/activate.h"
#include "forms/copies.h"
#include "forms/forms.h"
#include "recalc/arithmetic.h"
#include "recalc/record_access.h"
#include "recalc/statement.h"
#include "screen/screenfile.h"

namespace ny94::recalc {
namespace {

using fields::STMT::kForm;
namespace STMT = fields::STMT;

constexpr int kLines = 45;
constexpr std::array<fields::Field, kLines> kDescriptions = {
    STMT::description1, STMT::description2, STMT::description3, STMT::description4, STMT::description5,
    STMT::description6, STMT::description7, STMT::description8, STMT::description9, STMT::description10,
    STMT::description11, STMT::description12, STMT::description13, STMT::description14, STMT::description15,
    STMT::description16, STMT::description17, STMT::description18, STMT::description19, STMT::description20,
    STMT::description21, STMT::description22, STMT::description23, STMT::description24, STMT::description25,
    STMT::description26, STMT::description27, STMT::description28, STMT::description29, STMT::description30,
    STMT::description31, STMT::description32, STMT::description33, STMT::description34, STMT::description35,
    STMT::description36, STMT::description37, STMT::description38, STMT::description39, STMT::description40,
    STMT::description41, STMT::description42, STMT::description43, STMT::description44, STMT::description45};
constexpr std::array<fields::Field, kLines> kAmounts = {
    STMT::amount1, STMT::amount2, STMT::amount3, STMT::amount4, STMT::amount5,
    STMT::amount6, STMT::amount7, STMT::amount8, STMT::amount9, STMT::amount10,
    STMT::amount11, STMT::amount12, STMT::amount13, STMT::amount14, STMT::amount15,
    STMT::amount16, STMT::amount17, STMT::amount18, STMT::amount19, STMT::amount20,
    STMT::amount21, STMT::amount22, STMT::amount23, STMT::amount24, STMT::amount25,
    STMT::amount26, STMT::amount27, STMT::amount28, STMT::amount29, STMT::amount30,
    STMT::amount31, STMT::amount32, STMT::amount33, STMT::amount34, STMT::amount35,
    STMT::amount36, STMT::amount37, STMT::amount38, STMT::amount39, STMT::amount40,
    STMT::amount41, STMT::amount42, STMT::amount43, STMT::amount44, STMT::amount45};

// A description counts as written when anything but blanks stands before
// its terminator.
bool written(std::string_view description) { return description.find_first_not_of(' ') != std::string_view::npos; }

// Makes a copy the current form and its loaded copy.
void make_current(forms::Forms& forms, int form, int copy_index) {
  screen::load_screen(forms.screen, form);
  screen::select_form(forms.screen, form);
  forms::select_copy(forms, form, copy_index);
}

// Stores an amount into line `line` of the current form through the bound
// place of that field.
void store_line(forms::Forms& forms, int line, int32_t amount) {
  const auto& fields = forms.screen.store.forms.fields;
  if (line < 0 || line >= static_cast<int>(fields.size())) return;
  uint8_t* place = fields[static_cast<size_t>(line)].value;
  if (place) put32(place, amount);
}

}  // namespace

void post_statement(forms::Forms& forms, int copy_index) {
  if (copy_index < 1 || copy_index > forms.ret.copies.count) return;
  forms::activate_form_record(forms.screen, kForm);
  uint8_t* record = forms.screen.records.work.data();
  int64_t sum = 0;
  bool empty = true;
  for (int line = 0; line < kLines; ++line) {
    const int32_t amount = get(record, kAmounts[static_cast<size_t>(line)]);
    if (written(text(record, kDescriptions[static_cast<size_t>(line)])) || amount != 0) empty = false;
    sum += amount;
  }
  // The total is a 32-bit amount like every other.
  int32_t total = static_cast<int32_t>(sum);
  put(record, STMT::total, total);

  const forms::CopyEntry entry = forms.ret.copies.entries[static_cast<size_t>(copy_index)];
  // A statement on a line of another statement hands on its exact cents;
  // the outer statement rounds once, when it posts its own total.
  if (entry.parent_form != kForm) total = round_dollars(total, forms.options.whole_dollar);
  if (empty) return;

  const int parent_form = entry.parent_form;
  const int parent = forms::find_copy(forms, parent_form, entry.parent_copy);
  make_current(forms, parent_form, parent);
  store_line(forms, entry.parent_line, total);
  make_current(forms, kForm, copy_index);
}

}  // namespace ny94::recalc
