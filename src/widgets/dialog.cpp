// Dialog entry: field input on the stops of one menu page, the dialog
// rules after each field, and the moves of form entry between the stops.
#include "widgets/dialog.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "base/message_numbers.h"
#include "base/text_trim.h"
#include "widgets/field_input.h"
#include "widgets/field_validation.h"
#include "widgets/widgets.h"
#include "platform/keys.h"
#include "screen/menu.h"
#include "screen/video.h"

namespace ny94::widgets {

namespace {

using screen::FieldDesc;

constexpr int kAlt1 = 242;

char upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

bool same_ignoring_case(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (upper(a[i]) != upper(b[i])) return false;
  }
  return true;
}

// A directory of the settings that is not there, on a drive that is (a
// directory only looked into, to pick returns, is not offered): the preparer
// may have it made (with the directories above it that are missing too).  True when
// it exists afterwards.  The question's box and key bar are put back.
bool offer_to_create(Widgets& f, const std::string& dir) {
  platform::Drives& drives = f.machine.drives;
  if (!f.editor.offer_new_directories || !drives.mapped(dir[0] - 'A') || dir.size() < 3 || dir[1] != ':') return false;
  screen::Ui& ui = f.ui;
  screen::Rectangle under;
  screen::save_rect(ui, 9, 1, 13, 80, under);
  const screen::KeyTables keys = ui.keys;
  const bool yes = screen::ask_yes_no(f.screen, "Directory does not exist. Create it?") == 1;
  screen::restore_rect(ui, 9, 1, 13, 80, under);
  ui.keys = keys;
  screen::draw_key_bar(ui);
  if (!yes) return false;
  for (size_t at = dir.find('\\', 3); ; at = dir.find('\\', at + 1)) {
    const std::string part = dir.substr(0, at);
    if (!drives.is_directory(part) && !drives.make_directory(part)) return false;
    if (at == std::string::npos) break;
  }
  return drives.is_directory(dir);
}

// A drive letter alone ("A", "A:", "A:\") becomes "A:\"; anything longer
// must name a directory that exists, or one the preparer has made on the
// spot.  0 accepted, else the message.
int check_directory(Widgets& f, FieldDesc& d, std::string& checked) {
  checked = base::trimmed_right(stored_text(d));
  if (checked.empty()) return 0;
  checked[0] = upper(checked[0]);
  if (checked[0] < 'A' || checked[0] > 'Z') return msg::kInvalidPath;
  if (checked.size() > 3) {
    if (!f.machine.drives.is_directory(checked) && !offer_to_create(f, checked)) return msg::kInvalidPath;
  } else {
    checked = std::string(1, checked[0]) + ":\\";
  }
  return 0;
}

// A colour number 0 to 15 in the first two places; "_" counts as a blank.
int check_colour(const FieldDesc& d) {
  const std::string text = stored_text(d) + "  ";
  int number = 0;
  size_t i = 0;
  for (; i < 2; ++i) {
    const char c = text[i];
    if (c != ' ' && c != '_' && (c < '0' || c > '9')) return msg::kInvalidValue;
  }
  for (i = 0; i < 2 && (text[i] == ' ' || text[i] == '_'); ++i) {}
  for (; i < 2 && text[i] >= '0' && text[i] <= '9'; ++i) number = number * 10 + (text[i] - '0');
  return number <= 15 ? 0 : msg::kInvalidValue;
}

int rule(Widgets& f, int field) {
  FieldDesc& d = f.screen.store.menus.fields[static_cast<size_t>(field)];
  const std::string code = d.has_code ? d.code : std::string();
  if (code == "X") return check_box(d);
  if (code == "DIR" || code == "TO") {
    std::string checked;
    if (const int message = check_directory(f, d, checked)) return message;
    if (code == "TO" && field > 0) {
      const FieldDesc& from = f.screen.store.menus.fields[static_cast<size_t>(field - 1)];
      if (!checked.empty() && same_ignoring_case(checked, base::trimmed_right(stored_text(from)))) return msg::kSameDrives;
    }
    store_text(d, checked);
    return 0;
  }
  if (code == "1-2" || code == "1-3" || code == "1-4" || code == "1-9") return check_digit_up_to(d, code[2]);
  if (code == "AD") {
    std::string text = stored_text(d);
    if (text.empty()) return msg::kInvalidValue;
    text[0] = upper(text[0]);
    store_text(d, text);
    return text[0] == 'A' || text[0] == 'D' ? 0 : msg::kInvalidValue;
  }
  if (code == "CLR") return check_colour(d);
  return -1;  // no rule of its own
}

bool is_stop(const FieldDesc& d) { return !d.is_protected(); }

struct Stops {
  const std::vector<FieldDesc>& fields;
  int begin, end;  // the page's fields [begin, end)

  int first() const {
    for (int i = begin; i < end; ++i) if (is_stop(at(i))) return i;
    return -1;
  }
  int last() const {
    for (int i = end - 1; i >= begin; --i) if (is_stop(at(i))) return i;
    return -1;
  }
  int next(int field) const {
    for (int i = field + 1; i < end; ++i) if (is_stop(at(i))) return i;
    return first();
  }
  int previous(int field) const {
    for (int i = field - 1; i >= begin; --i) if (is_stop(at(i))) return i;
    return last();
  }
  int next_row(int field) const {
    for (int i = field + 1; i < end; ++i) {
      if (is_stop(at(i)) && at(i).row != at(field).row) return i;
    }
    return first();
  }
  const FieldDesc& at(int i) const { return fields[static_cast<size_t>(i)]; }
};

}  // namespace

int check_dialog_field(Widgets& f, int field) {
  if (field < 0 || field >= static_cast<int>(f.screen.store.menus.fields.size())) return 1;
  if (f.screen.store.menus.fields[static_cast<size_t>(field)].value == nullptr) return 1;
  const int message = rule(f, field);
  if (message < 0) return f.editor.dialog_check ? f.editor.dialog_check(f, field) : 1;
  if (message == 0) return 1;
  screen::show_message(f.ui, message);
  return 0;
}

int dialog_entry(Widgets& f, int page) {
  screen::select_form(f.screen, 0);
  const screen::PageRange r = screen::page_range(f.screen, 0, page);
  const auto& fields = f.screen.store.menus.fields;
  const Stops stops{fields, r.first_field, std::min(r.end_field, static_cast<int>(fields.size()))};
  int field = stops.first();
  if (field < 0) return keys::kEsc;
  const bool own_help = screen::offer_screen_help(f.ui);
  for (;;) {
    const int key = field_input(f, field);
    const int code = std::abs(key);
    const bool command = key < 0;
    if (own_help && command && code == keys::kF1) {
      f.ui.screen_help(page);
      continue;
    }
    const bool unchecked = command && (code == keys::kF1 || code == kAlt1 || code == keys::kAltF1);
    if (!unchecked && !check_dialog_field(f, field)) continue;
    if (command) return code;
    switch (code) {
      case keys::kTab:
      case keys::kEnter: {
        const int next = stops.next(field);
        if (next <= field && f.editor.dialog_exit_code != 0) return f.editor.dialog_exit_code;
        field = next;
        break;
      }
      case keys::kShiftTab:
      case keys::kUp: field = stops.previous(field); break;
      case keys::kDown: field = stops.next_row(field); break;
      case keys::kEnd: field = stops.last(); break;
      // A dialog is one page: Home and the page keys go to its first stop.
      default: field = stops.first(); break;
    }
  }
}

}  // namespace ny94::widgets
