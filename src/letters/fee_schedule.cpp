// The fee schedule (screen 12 of NYSCRN4.S94): what the preparer charges for
// each form, kept with the options and summed into FEE on the statement.
#include <array>
#include <cstdint>

#include "letters/correspondence.h"
#include "letters/menu_screen.h"
#include "model/record_access.h"
#include "model/session.h"
#include "platform/keys.h"
#include "screen/menu.h"
#include "widgets/field_input.h"

namespace ny94::letters {

namespace {

constexpr int kFeePage = 12;
// The forms of the screen's fields, in field order.
constexpr std::array<int, 21> kFeeForms = {2, 1, 5, 6, 3, 7, 8, 9, 4, 12, 13, 10, 11, 14, 15, 16, 18, 17, 19, 20, 21};

}  // namespace

void fee_schedule(model::Session& f) {
  screen::Ui& ui = f.ui;
  const screen::PageRange r = screen::page_range(f.screen, 0, kFeePage);
  auto& fields = f.screen.store.menus.fields;
  const int count = static_cast<int>(kFeeForms.size());
  if (r.end_field - r.first_field < count || r.first_field + count > static_cast<int>(fields.size())) return;
  std::array<std::array<uint8_t, 4>, kFeeForms.size()> values{};
  for (size_t i = 0; i < kFeeForms.size(); ++i) {
    model::put32(values[i].data(), f.options.fees[static_cast<size_t>(kFeeForms[i])]);
    fields[static_cast<size_t>(r.first_field) + i].value = values[i].data();
  }
  // The fees are settings: typing them changes nothing in the return.
  const bool saved = f.ret.saved;
  screen::reset_keys(ui);
  screen::set_label(ui, 2, screen::kLabelSave2);
  screen::set_label(ui, 10, screen::kLabelReturn);
  screen::add_exit_key(ui, keys::kEsc);
  ui.keys.page_keys = false;
  f.editor.dialog_exit_code = 0;
  draw_letters_screen(f, kFeePage);
  for (;;) {
    const int key = widgets::dialog_entry(f, kFeePage);
    if (key == keys::kEsc || key == keys::kF2 || key == keys::kF10) break;
  }
  for (size_t i = 0; i < kFeeForms.size(); ++i) {
    f.options.fees[static_cast<size_t>(kFeeForms[i])] = model::get32(values[i].data());
    fields[static_cast<size_t>(r.first_field) + i].value = nullptr;
  }
  f.ret.saved = saved;
}

}  // namespace ny94::letters
