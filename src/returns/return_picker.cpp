// The return picker: the directory of return files in the pick list, with
// the drive and path above it and, on F3, another drive and path.
#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <string>

#include "base/message_numbers.h"
#include "base/text_trim.h"
#include "widgets/dialog.h"
#include "widgets/field_input.h"
#include "widgets/field_validation.h"
#include "model/session.h"
#include "widgets/picklist.h"
#include "platform/keys.h"
#include "returns/return_directory.h"
#include "screen/menu.h"
#include "screen/text.h"
#include "screen/video.h"

namespace ny94::returns {

namespace {

constexpr int kDirectoryPage = 8;
constexpr int kMarkingKeysPage = 22;
constexpr int kChangeDirectoryPage = 29;
constexpr int kVisibleRows = 16;

int heading_page(int mode) {
  switch (mode) {
    case kPickLoad: return 18;
    case kPickDelete: return 20;
    case kPickCopy: return 19;
    case kPickRestore: return 21;
    case kPickPrint: return 23;
    case kPickFederal: return 9;
    default: return 0;
  }
}

bool single_choice(int mode) { return mode == kPickLoad || mode == kPickFederal; }

// The directory text bound to the first field of a menu page for as long
// as the binding lives.
class BoundDirectory {
 public:
  BoundDirectory(model::Session& f, int page, const std::string& dir) : field_(first_field(f, page)) {
    if (!field_) return;
    field_->value = storage_.data();
    widgets::store_text(*field_, dir.substr(0, std::min<size_t>(dir.size(), field_->width)));
  }
  ~BoundDirectory() {
    if (field_) field_->value = nullptr;
  }
  BoundDirectory(const BoundDirectory&) = delete;
  BoundDirectory& operator=(const BoundDirectory&) = delete;

  bool bound() const { return field_ != nullptr; }
  int index(const model::Session& f) const {
    return static_cast<int>(field_ - f.screen.store.menus.fields.data());
  }
  std::string text() const { return field_ ? base::trimmed_right(widgets::stored_text(*field_)) : std::string(); }

 private:
  static screen::FieldDesc* first_field(model::Session& f, int page) {
    const screen::PageRange r = screen::page_range(f.screen, 0, page);
    auto& fields = f.screen.store.menus.fields;
    if (r.first_field >= r.end_field || r.first_field >= static_cast<int>(fields.size())) return nullptr;
    screen::FieldDesc& d = fields[static_cast<size_t>(r.first_field)];
    return screen::type_letter(d.type) == 'A' ? &d : nullptr;
  }

  screen::FieldDesc* field_;
  std::array<uint8_t, 130> storage_{};
};

void set_up_list(widgets::PickList& p, int mode, const model::ReturnDirectory& table) {
  const int count = static_cast<int>(table.entries.size());
  p = widgets::PickList{};
  p.digit_marks = false;
  p.multi_mark = !single_choice(mode);
  p.search = true;
  p.scroll_returns = true;
  p.directory_mode = true;
  p.underlay_page = static_cast<uint8_t>(heading_page(mode));
  p.top_row = 22;
  p.left_column = 2;
  p.bottom_row = 22;
  p.right_column = 63;
  p.first_item_row = 6;
  p.visible_rows = kVisibleRows;
  p.mark_column = 6;
  p.text_column[0] = 9;
  p.text_column[1] = 20;
  p.text_column[2] = 29;
  p.text_column[3] = 37;
  p.search_row = 4;
  p.search_column = 35;
  p.search_width = 8;
  p.search_colour = 0;
  p.clear_search = true;
  p.last_row = static_cast<int16_t>(count - 1);
  p.top = 0;
  p.cursor = 0;
  p.rows.assign(static_cast<size_t>(count), widgets::PickRow{});
  // Every name is there from the start: the search looks beyond the window.
  for (int i = 0; i < count; ++i) p.rows[static_cast<size_t>(i)].set_text(0, table.entries[static_cast<size_t>(i)].name);
}

void draw_directory(model::Session& f, int mode, const std::string& dir) {
  screen::Ui& ui = f.ui;
  ui.attr = ui.colours.message_line;
  screen::select_form(f.screen, 0);
  screen::clear_window(ui, 0, 3, 1, 22, 80);
  {
    const BoundDirectory bound(f, kDirectoryPage, dir);
    screen::draw_page(f.screen, 0, kDirectoryPage, true);
  }
  if (!single_choice(mode)) screen::draw_page(f.screen, 0, kMarkingKeysPage, true);
}

// Names, dates, times and descriptions of the rows in the window.
void fill_rows(model::Session& f, widgets::PickList& p, const std::string& dir, std::string_view ext) {
  platform::Drives& drives = f.machine.drives;
  drives.last_critical_error = platform::kNoCriticalError;
  const auto& entries = f.directory.entries;
  const int end = std::min(static_cast<int>(entries.size()), p.top + kVisibleRows);
  for (int i = p.top; i < end; ++i) {
    const model::ReturnDirectory::Entry& e = entries[static_cast<size_t>(i)];
    widgets::PickRow& row = p.rows[static_cast<size_t>(i)];
    row.set_text(1, listing_date(e.date));
    row.set_text(2, listing_time(e.time));
    row.set_text(3, f.options.show_descriptions == 'Y' ? return_description(f, screen::build_path(dir, e.name, ext))
                                                         : std::string(25, ' '));
  }
  if (drives.last_critical_error != platform::kNoCriticalError) screen::show_message(f.ui, msg::kDiskDriveError);
}

// F3: another drive and path.  Esc and F10 keep the one listed.
void change_directory(model::Session& f, std::string& dir) {
  screen::Ui& ui = f.ui;
  screen::reset_keys(ui);
  screen::set_label(ui, 2, screen::kLabelGo);
  screen::set_label(ui, 10, screen::kLabelReturn);
  screen::add_exit_key(ui, keys::kEsc);
  screen::add_exit_key(ui, '+');
  ui.keys.page_keys = false;
  screen::draw_key_bar(ui);
  screen::select_form(f.screen, 0);
  const BoundDirectory bound(f, kChangeDirectoryPage, dir);
  if (!bound.bound()) return;
  screen::draw_page(f.screen, 0, kChangeDirectoryPage, true);
  const int field = bound.index(f);
  for (;;) {
    const int key = std::abs(widgets::field_input(f, field));
    if (key == keys::kEsc || key == keys::kF10) return;
    if (widgets::check_dialog_field(f, field)) break;
  }
  dir = bound.text();
}

}  // namespace

int pick_return(model::Session& f, int mode, std::string& dir, std::string_view ext, std::string& marks) {
  const std::string started_with = dir;
  bool changed = false;
  widgets::PickList p;
  for (;;) {
    const int count = read_return_directory(f, dir, ext);
    if (count == 0) {
      if (!changed) return kPickNothingListed;
      dir = started_with;
      marks.clear();
      return kPickDone;
    }
    marks.assign(static_cast<size_t>(count), ' ');
    set_up_list(p, mode, f.directory);
    draw_directory(f, mode, dir);
    for (;;) {
      fill_rows(f, p, dir, ext);
      const int r = widgets::run_pick_list(f, p);
      // A search typed before the window scrolled goes on afterwards.
      p.clear_search = false;
      if (r == widgets::kPickEscape) {
        screen::set_cursor_hidden(f.ui, true);
        return 27;
      }
      // Rows 183 and 203 of a long listing share their numbers with F3 and
      // the scroll return: the key that ended the list tells them apart.
      if (p.last_key != keys::kEnter) {
        if (r == widgets::kPickChangeDir) break;
        continue;
      }
      if (r < 0 || r >= count) continue;
      bool any = false;
      for (int i = 0; i < count; ++i) {
        const char mark = p.rows[static_cast<size_t>(i)].mark;
        marks[static_cast<size_t>(i)] = static_cast<char>(std::toupper(static_cast<unsigned char>(mark)));
        any = any || mark != ' ';
      }
      if (!any) marks[static_cast<size_t>(r)] = kCheckMark;
      return kPickDone;
    }
    f.directory.reread = true;
    change_directory(f, dir);
    changed = true;
  }
}

}  // namespace ny94::returns
