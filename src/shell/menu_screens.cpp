#include "shell/menu_screens.h"

#include <algorithm>
#include <cctype>

#include "base/text_trim.h"
#include "platform/keys.h"
#include "screen/menu.h"
#include "screen/video.h"
#include "shell/program.h"
#include "widgets/field_input.h"
#include "widgets/field_validation.h"

namespace ny94::shell {

std::string upper_text(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

std::string padded(std::string text, size_t width) {
  text.resize(width, ' ');
  return text;
}

int use_menu_file(Program& p, std::string_view name) {
  p.ui.menu_file = std::string(name);
  p.screen.forms[0].copies = 0;  // the menus of the other file must be read again
  return screen::load_screen(p.screen, 0);
}

void reset_menu_keys(Program& p) {
  screen::reset_keys(p.ui);
  screen::set_label(p.ui, 10, screen::kLabelReturn);
  screen::add_exit_key(p.ui, keys::kEsc);
  p.ui.keys.page_keys = false;
}

void begin_dialog_screen(Program& p) {
  p.ui.attr = p.ui.colours.message_line;
  screen::clear_window(p.ui, 0, 3, 1, 22, 80);
  reset_menu_keys(p);
}

int run_dialog_screen(Program& p, int page) {
  screen::draw_key_bar(p.ui);
  screen::select_form(p.screen, 0);
  screen::draw_page(p.screen, 0, 1, true);
  screen::draw_page(p.screen, 0, page, true);
  bool settings_saved = true;
  bool* const return_saved = p.forms.values_saved;
  p.forms.values_saved = &settings_saved;
  p.forms.editor.dialog_exit_code = 0;
  const int key = widgets::dialog_entry(p.forms, page);
  p.forms.values_saved = return_saved;
  return key;
}

PageFields::PageFields(screen::Screen& s, int page) : screen_(s) {
  const screen::PageRange r = screen::page_range(s, 0, page);
  const int end = std::min(r.end_field, static_cast<int>(s.store.menus.fields.size()));
  first_ = r.first_field;
  texts_.resize(static_cast<size_t>(std::max(0, end - first_)));
  for (int i = 0; i < count(); ++i) field(i)->value = texts_[static_cast<size_t>(i)].data();
}

PageFields::~PageFields() {
  for (int i = 0; i < count(); ++i) {
    screen::FieldDesc* d = field(i);
    if (d && d->value == texts_[static_cast<size_t>(i)].data()) d->value = nullptr;
  }
}

screen::FieldDesc* PageFields::field(int i) const {
  auto& fields = screen_.store.menus.fields;
  const int n = first_ + i;
  return n >= 0 && n < static_cast<int>(fields.size()) ? &fields[static_cast<size_t>(n)] : nullptr;
}

std::string PageFields::text(int i) const {
  const screen::FieldDesc* d = field(i);
  return d ? widgets::stored_text(*d) : std::string();
}

std::string PageFields::trimmed(int i) const { return base::trimmed_right(text(i)); }

char PageFields::character(int i) const {
  const std::string t = text(i);
  return t.empty() ? ' ' : t[0];
}

void PageFields::set(int i, std::string_view text) {
  if (screen::FieldDesc* d = field(i)) widgets::store_text(*d, text.substr(0, d->width));
}

}  // namespace ny94::shell
