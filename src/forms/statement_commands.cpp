#include "forms/statement_commands.h"

#include "model/session.h"
#include "model/statement.h"
#include "platform/keys.h"
#include "screen/menu.h"
#include "widgets/field_input.h"

namespace ny94::forms {

using namespace model;
using namespace widgets;
namespace {

constexpr int kSortPage = 30;  // of the menu screens

}  // namespace

using model::Session;

void sort_statement_dialog(Session& f) {
  screen::Ui& ui = f.ui;
  screen::Screen& s = f.screen;
  if (!screen::load_screen(s, 0)) return;
  const screen::PageRange r = screen::page_range(s, 0, kSortPage);
  auto& fields = s.store.menus.fields;
  if (r.end_field - r.first_field < 2 || r.first_field + 1 >= static_cast<int>(fields.size())) return;
  screen::FieldDesc& key_field = fields[static_cast<size_t>(r.first_field)];
  screen::FieldDesc& direction_field = fields[static_cast<size_t>(r.first_field + 1)];
  for (;;) {
    screen::reset_keys(ui);
    screen::set_label(ui, 2, screen::kLabelSort);
    screen::set_label(ui, 10, screen::kLabelAbort);
    screen::add_exit_key(ui, keys::kEsc);
    ui.keys.page_keys = false;
    f.editor.dialog_exit_code = 0;
    key_field.value = reinterpret_cast<uint8_t*>(&f.options.statement_sort_key);
    direction_field.value = reinterpret_cast<uint8_t*>(&f.options.statement_sort_direction);
    screen::draw_key_bar(ui);
    screen::select_form(s, 0);
    screen::draw_page(s, 0, kSortPage, true);
    const int key = widgets::dialog_entry(f, kSortPage);
    key_field.value = nullptr;
    direction_field.value = nullptr;
    if (key == keys::kEsc || key == keys::kF10) return;
    if (key == keys::kF2) {
      model::sort_statement(f, f.options.statement_sort_key, f.options.statement_sort_direction);
      return;
    }
  }
}

void install_statement_commands(Session& forms) {
  forms.commands.insert_line = [](Session& f, int field) { return model::insert_statement_line(f, field) == 1; };
  forms.commands.delete_line = [](Session& f, int field) { return model::delete_statement_line(f, field) == 1; };
  forms.commands.sort_statement = [](Session& f) { sort_statement_dialog(f); };
}

}  // namespace ny94::forms
