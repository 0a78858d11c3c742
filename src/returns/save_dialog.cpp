#include <algorithm>
#include <array>
#include <string>

#include "base/text_trim.h"
#include "widgets/field_input.h"
#include "widgets/field_validation.h"
#include "model/session.h"
#include "platform/keys.h"
#include "returns/return_directory.h"
#include "returns/return_file.h"
#include "screen/menu.h"
#include "screen/screenfile.h"
#include "screen/text.h"

namespace ny94::returns {
namespace {

constexpr int kSavePage = 4;

// The three fields of the save page bound to texts of the dialog's own.
struct SaveFields {
  explicit SaveFields(model::Session& f) : fields(f.screen.store.menus.fields) {
    const screen::PageRange r = screen::page_range(f.screen, 0, kSavePage);
    if (r.end_field - r.first_field < 3 || r.first_field + 2 >= static_cast<int>(fields.size())) return;
    first = r.first_field;
    for (int i = 0; i < 3; ++i) at(i).value = texts[static_cast<size_t>(i)].data();
  }
  ~SaveFields() {
    if (!bound()) return;
    for (int i = 0; i < 3; ++i) at(i).value = nullptr;
  }
  SaveFields(const SaveFields&) = delete;
  SaveFields& operator=(const SaveFields&) = delete;

  bool bound() const { return first >= 0; }
  screen::FieldDesc& at(int i) { return fields[static_cast<size_t>(first + i)]; }
  // The name first: the cursor starts there, the path is one Tab away.
  screen::FieldDesc& name() { return at(0); }
  screen::FieldDesc& dir() { return at(1); }
  screen::FieldDesc& description() { return at(2); }

  std::vector<screen::FieldDesc>& fields;
  int first = -1;
  std::array<std::array<uint8_t, 130>, 3> texts{};
};

// The dialog's box only: the form under it keeps its rows.
void draw(model::Session& f) {
  screen::select_form(f.screen, 0);
  screen::draw_page(f.screen, 0, kSavePage, true);
}

// "C" means C:\ and "C:" the root of C: as well.
std::string save_directory(std::string dir) {
  screen::trim_right(dir);
  if (dir.size() == 1) return dir + ":\\";
  if (dir.size() == 2) return dir + "\\";
  return dir;
}

}  // namespace

int save_dialog(model::Session& f) {
  screen::Ui& ui = f.ui;
  const std::string remembered_name = f.ret.name;
  const screen::KeyTables entry_keys = ui.keys;
  auto restore_keys = [&] {
    ui.keys = entry_keys;
    screen::draw_key_bar(ui);
  };
  SaveFields page(f);
  if (!page.bound()) return 0;
  widgets::store_text(page.dir(), f.options.data_dir.substr(0, std::min<size_t>(f.options.data_dir.size(), page.dir().width)));
  widgets::store_text(page.name(), base::trimmed_right(f.ret.name));
  widgets::store_text(page.description(), f.ret.description);

  screen::reset_keys(ui);
  screen::set_label(ui, 2, screen::kLabelGo);
  screen::set_label(ui, 10, screen::kLabelReturn);
  screen::add_exit_key(ui, keys::kEsc);
  screen::add_exit_key(ui, '+');
  ui.keys.page_keys = false;
  f.editor.dialog_exit_code = 0;
  screen::draw_key_bar(ui);
  draw(f);
  for (;;) {
    const int key = widgets::dialog_entry(f, kSavePage);
    if (key == keys::kEsc || key == keys::kF10) {
      restore_keys();
      return 0;
    }
    if (key != '+' && key != keys::kF2) {
      ui.machine.console->bell();
      continue;
    }
    const std::string dir = save_directory(widgets::stored_text(page.dir()));
    std::string name = base::trimmed_right(widgets::stored_text(page.name()));
    f.ret.description = widgets::stored_text(page.description());
    f.ret.description.resize(25, ' ');
    if (check_return_name(f, name)) {
      name.resize(8, ' ');
      f.ret.name = name;
      if (save_return(f, dir, base::trimmed_right(name)) == 1) break;
    }
    draw(f);
  }
  restore_keys();
  if (f.ret.name != remembered_name) f.directory.reread = true;
  return 1;
}

}  // namespace ny94::returns
