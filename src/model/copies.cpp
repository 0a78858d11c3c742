#include "model/copies.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "base/forms.h"
#include "base/message_numbers.h"
#include "model/activate.h"
#include "model/formhdlr_assert.h"
#include "model/session.h"
#include "model/temp_store.h"
#include "model/xref.h"
#include "screen/menu.h"

namespace ny94::model {
namespace {

constexpr int kMessageShown = -2;
constexpr int kStatementTitle = 46;    // offset of the title in a statement record
constexpr int kDescriptionWidth = 20;
constexpr uint8_t kCopyIndexBits = 0x7F;

bool is_supporting(int form) { return form >= 4 && form < screen::kFormCount; }
bool multi_copy(const Session& f, int form) { return f.screen.forms[form].max_copies > 1; }

void set_line_flag(Session& f, int form, int line, int copy) {
  if (line >= 0 && line < screen::kMaxFields)
    f.screen.records.line_flags[form][static_cast<size_t>(line)] = static_cast<uint8_t>(copy);
}

// Appends a copy of `form` under copy `parent`, flags the parent's lines,
// and chains it after the form's last copy.  The parent's screen must be the
// loaded one (the label comes from its field `label_line`).
int append_copy(Session& f, int form, int parent, int primary, int secondary, int label_line) {
  CopyList& list = f.ret.copies;
  screen::FormEntry& e = f.screen.forms[form];
  const CopyEntry& p = list.entries[static_cast<size_t>(parent)];
  const int index = ++list.count;
  CopyEntry& c = list.entries[static_cast<size_t>(index)];
  c = CopyEntry{};
  c.form = static_cast<uint8_t>(form);
  c.copy_number = ++e.copies;
  c.parent_form = p.form;
  c.parent_copy = p.copy_number;
  c.parent_line = static_cast<uint8_t>(primary);
  c.second_parent_line = static_cast<uint8_t>(secondary);
  c.label = line_label(f, label_line);
  c.next_copy = static_cast<uint8_t>(index);
  c.level = static_cast<uint8_t>(p.level + 1);
  c.description.fill(' ');
  c.temp_position = -1;
  set_line_flag(f, p.form, primary, index);
  set_line_flag(f, p.form, secondary, index);
  if (e.last_copy != 0) list.entries[e.last_copy].next_copy = static_cast<uint8_t>(index);
  if (c.copy_number == 1) e.first_copy = static_cast<uint8_t>(index);
  e.last_copy = static_cast<uint8_t>(index);
  return index;
}

// The empty state of the form's loaded copy.  The bytes no field covers are
// cleared too, so that nothing of the copy that was in memory before lives on.
void empty_record(Session& f, int form) {
  screen::Screen& s = f.screen;
  activate_form_record(s, form);
  std::memset(s.records.work.data(), 0, std::min<size_t>(s.forms[form].record_size, screen::kWorkAreaSize));
  s.records.line_flags[form].fill(0);
  screen::blank_record(s, form);
}

// The record of the form as it stands now: in the work area while the form
// is active, else in its own storage.  Null when there is none.
const uint8_t* record_now(const Session& f, int form) {
  const screen::Screen& s = f.screen;
  if (s.records.active_form == form) return s.records.work.data();
  const screen::FormEntry& e = s.forms[form];
  if (e.record_offset + e.record_size > s.records.block.size()) return nullptr;
  return s.records.block.data() + e.record_offset;
}

void set_description(CopyEntry& c, std::string_view text) {
  c.description.fill(' ');
  for (size_t i = 0; i < text.size() && i < c.description.size(); ++i)
    c.description[i] = text[i] == '\0' ? ' ' : text[i];
}

}  // namespace

// Makes a form's screen and tables current.  The menu screens are loaded
// once by their own menus and only switched to here.
void make_form_current(Session& f, int form) {
  if (form != 0) screen::load_screen(f.screen, form);
  screen::select_form(f.screen, form);
}

// The code string of a field of the form whose screen is loaded, as a line
// label: up to three characters and a NUL.
std::array<char, 4> line_label(const Session& f, int line) {
  std::array<char, 4> label{};
  const auto& fields = f.screen.store.forms.fields;
  if (line < 0 || line >= static_cast<int>(fields.size())) return label;
  const std::string& code = fields[static_cast<size_t>(line)].code;
  std::copy_n(code.begin(), std::min<size_t>(code.size(), 3), label.begin());
  return label;
}

int find_copy(const Session& f, int form, int copy_number) {
  if (!is_supporting(form)) return 0;
  const screen::FormEntry& e = f.screen.forms[form];
  if (copy_number < 1 || copy_number > e.copies) return 0;
  int index = e.first_copy;
  for (int n = 1; n < copy_number && index != 0; ++n) index = f.ret.copies.entries[index].next_copy;
  return index;
}

int select_copy(Session& f, int form, int copy) {
  if (!is_supporting(form) && !base::is_main_form(form)) return 0;
  if (copy < 0 || copy > f.ret.copies.count) return 0;
  screen::FormEntry& e = f.screen.forms[form];
  if (e.max_copies <= 1 || e.loaded_copy == 0) {
    e.loaded_copy = static_cast<uint8_t>(copy);
    return 1;
  }
  if (e.loaded_copy == copy) return 1;
  // The copy in memory goes out first; if it cannot, it stays loaded.
  if (!temp_store(f, e.loaded_copy)) return 0;
  if (f.ret.copies.entries[static_cast<size_t>(copy)].temp_position < 0) {
    empty_record(f, form);
  } else if (!temp_load(f, copy)) {
    return 0;
  }
  e.loaded_copy = static_cast<uint8_t>(copy);
  return 1;
}

int create_copy_from_xref(Session& f, int form) {
  const ParentInfo where = parent_of(f, form);
  if (where.parent == 0) formhdlr_assert_form_not_in_xref(f, form);
  const int current = f.screen.store.current_form;
  const int loaded = f.screen.store.loaded_form;
  f.ret.saved = false;
  if (is_supporting(where.parent) && f.screen.forms[where.parent].copies == 0 &&
      create_copy_from_xref(f, where.parent) == 0) {
    return 0;
  }
  if (f.ret.copies.count >= kMaxCopyIndex) {
    screen::show_message(f.ui, msg::kNoMoreForms);
    return 0;
  }

  make_form_current(f, where.parent);
  const int parent = base::is_main_form(where.parent) ? 0 : find_copy(f, where.parent, 1);
  const int index = append_copy(f, form, parent, where.primary_line, where.secondary_line, where.primary_line);

  screen::load_screen(f.screen, form);
  // Should the loaded copy fail to go out, it keeps the record; the new
  // copy is made empty the first time it is selected.
  if (select_copy(f, form, index)) {
    screen::select_form(f.screen, form);
    empty_record(f, form);
  }

  if (loaded != 0) screen::load_screen(f.screen, loaded);
  make_form_current(f, current);
  return index;
}

int attach_copy(Session& f, int form, int parent_copy, int line) {
  CopyList& list = f.ret.copies;
  if (parent_copy < 0 || parent_copy > list.count || !is_supporting(form)) return kMessageShown;
  // Each check that fails replaces the message of the one before.
  int message = 0;
  if (multi_copy(f, form) && temp_drive_free(f) < kTempSpaceNeeded) message = msg::kTempSpaceNeeded;
  if (list.count >= kMaxCopyIndex) message = msg::kNoMoreForms;
  if (list.entries[static_cast<size_t>(parent_copy)].level >= kMaxLevel) message = msg::kNoMoreChaining;
  if (message != 0) {
    screen::show_message(f.ui, message);
    return kMessageShown;
  }

  const int parent_form = list.entries[static_cast<size_t>(parent_copy)].form;
  // The table's lines count only where the table hangs the form on this
  // parent; anywhere else the copy hangs on the line it was attached at.
  const ParentInfo where = parent_of(f, form);
  const bool listed = where.parent == parent_form;
  const int primary = listed ? where.primary_line : line;
  const int secondary = listed ? where.secondary_line : line;

  f.ret.saved = false;
  make_form_current(f, parent_form);
  if (!select_copy(f, parent_form, parent_copy)) return kMessageShown;
  return append_copy(f, form, parent_copy, primary, secondary, line);
}

int is_ancestor(const Session& f, int a, int b) {
  int index = find_copy(f, b, 1);
  // Each step goes one level up; the main return ends the walk.
  for (int steps = 0; index > 0 && steps <= kMaxCopyIndex; ++steps) {
    const CopyEntry& c = f.ret.copies.entries[static_cast<size_t>(index)];
    if (c.parent_form == a) return 1;
    index = find_copy(f, c.parent_form, c.parent_copy);
  }
  return 0;
}

void refresh_copy_description(Session& f, int copy) {
  if (copy <= 0 || copy > f.ret.copies.count) return;
  CopyEntry& c = f.ret.copies.entries[static_cast<size_t>(copy)];
  const int form = c.form;
  if (!is_supporting(form) || !multi_copy(f, form) || f.screen.forms[form].loaded_copy != copy) return;
  const uint8_t* record = record_now(f, form);
  if (record == nullptr) return;
  const bool yours = record[0] == '1';
  switch (form) {
    case screen::kStatementForm:
      set_description(c, std::string_view(reinterpret_cast<const char*>(record + kStatementTitle), kDescriptionWidth));
      break;
    case 19: set_description(c, yours ? "Your NYC-203" : "Spouse's NYC-203"); break;
    case 21: set_description(c, yours ? "Your Y-203" : "Spouse's Y-203"); break;
    default: break;
  }
}

std::vector<int> copies_of(const Session& f, int form) {
  std::vector<int> out;
  const CopyList& list = f.ret.copies;
  const screen::FormEntry& e = f.screen.forms[form];
  int index = e.first_copy;
  for (int n = 0; n < e.copies && index >= 0 && index <= list.count; ++n) {
    if (index == 0 && is_supporting(form)) break;  // copy 0 is the main return
    out.push_back(index);
    index = list.entries[static_cast<size_t>(index)].next_copy;
  }
  return out;
}

std::vector<int> copies_in_display_order(const Session& f) {
  std::vector<int> out;
  for (const uint8_t form : kDisplayOrder) {
    if (form == 255) break;
    const std::vector<int> copies = copies_of(f, form);
    out.insert(out.end(), copies.begin(), copies.end());
  }
  return out;
}

}  // namespace ny94::model
