#include "model/delete_copy.h"

#include <algorithm>
#include <cstring>

#include "base/forms.h"
#include "model/activate.h"
#include "model/copies.h"
#include "model/session.h"
#include "model/posting_area.h"
#include "model/temp_store.h"
#include "screen/screenfile.h"

namespace ny94::model {
namespace {

constexpr int kCityEarnings = 19;
constexpr int kYonkersEarnings = 21;
constexpr uint8_t kNoNextCopy = 255;

using posting::EarningsPostings;
constexpr int kPostingFirst = posting::kFirst;

void make_current(Session& f, int form) {
  if (form != 0) screen::load_screen(f.screen, form);
  screen::select_form(f.screen, form);
}

// The copy index of a copy's parent; -1 when the list names no such copy.
int parent_index(const Session& f, const CopyEntry& c) {
  if (base::is_main_form(c.parent_form)) return 0;
  const int p = find_copy(f, c.parent_form, c.parent_copy);
  return p > 0 ? p : -1;
}

// Makes the parent's form current with copy `p` loaded; false when that
// copy could not be brought into memory (message 19 is showing), and the
// copy in memory then belongs to another copy that must not be touched.
bool load_parent(Session& f, int parent_form, int p) {
  if (p < 0) return false;
  make_current(f, parent_form);
  return select_copy(f, parent_form, p) == 1;
}

void set_flag(Session& f, int form, int line, uint8_t value) {
  if (line >= 0 && line < screen::kMaxFields) f.screen.records.line_flags[form][static_cast<size_t>(line)] = value;
}

// The value of a line of the loaded parent screen becomes zero by its kind;
// texts and single characters keep theirs.
void clear_line(Session& f, int line) {
  auto& fields = f.screen.store.forms.fields;
  if (line < 0 || line >= static_cast<int>(fields.size())) return;
  const screen::FieldDesc& field = fields[static_cast<size_t>(line)];
  if (!field.value) return;
  switch (field.type_code()) {
    case screen::kTypeMoney:
    case screen::kTypePercent:
    case screen::kTypeAt:
    case screen::kTypeWhole:
    case screen::kTypeDollars:
    case screen::kTypeZero: std::memset(field.value, 0, 4); break;
    case screen::kTypeInteger: std::memset(field.value, 0, 2); break;
    default: break;
  }
}

void empty_loaded_record(Session& f, int form) {
  screen::Screen& s = f.screen;
  activate_form_record(s, form);
  std::memset(s.records.work.data(), 0, std::min<size_t>(s.forms[form].record_size, screen::kWorkAreaSize));
  s.records.line_flags[form].fill(0);
  screen::blank_record(s, form);
}

// Copy number `from`'s postings go to number `from - 1`.
void move_postings_down(Session& f, const EarningsPostings& where, int from) {
  uint8_t* area = f.ret.posting.data();
  area[where.code + from - 1 - kPostingFirst] = area[where.code + from - kPostingFirst];
  for (const int base : where.amounts)
    std::memcpy(area + base + 4 * (from - 1) - kPostingFirst, area + base + 4 * from - kPostingFirst, 4);
}

// The deleted copy's blanked record is in memory and is never read again:
// copy `first` comes in without it being stored first, so that a temp work
// file that takes no more writes still gives the copy back.
void bring_back_over_deleted(Session& f, int form, int first) {
  if (f.ret.copies.entries[static_cast<size_t>(first)].temp_position < 0) {
    empty_loaded_record(f, form);
  } else if (!temp_load(f, first)) {
    return;
  }
  f.screen.forms[form].loaded_copy = static_cast<uint8_t>(first);
}

}  // namespace

void delete_copy(Session& f, int d, bool clear_lines) {
  CopyList& list = f.ret.copies;
  if (d <= 0 || d > list.count) return;
  const CopyEntry c = list.entries[static_cast<size_t>(d)];
  const int form = c.form;
  if (form == 0) return;
  const int p = parent_index(f, c);

  // Depth first: every child takes its own children with it.
  for (int i = 1; i <= list.count; ++i) {
    const CopyEntry& child = list.entries[static_cast<size_t>(i)];
    if (i != d && child.form != 0 && child.parent_form == form && child.parent_copy == c.copy_number)
      delete_copy(f, i, true);
  }

  // Should the copy not come into memory, the record there is another
  // copy's; the deleted copy's own place in the temp work file is never
  // read again.
  make_current(f, form);
  if (select_copy(f, form, d)) empty_loaded_record(f, form);

  const bool parent_loaded = load_parent(f, c.parent_form, p);
  if (parent_loaded && clear_lines) {
    clear_line(f, c.parent_line);
    clear_line(f, c.second_parent_line);
  }
  unchain_copy(f, d);
  if (parent_loaded) {
    set_flag(f, c.parent_form, c.parent_line, 0);
    set_flag(f, c.parent_form, c.second_parent_line, 0);
  }

  screen::FormEntry& e = f.screen.forms[form];
  if (e.copies > 0) --e.copies;
  make_current(f, form);
  if (e.first_copy == 0) {
    e.loaded_copy = 0;
  } else if (e.loaded_copy == d && e.max_copies > 1) {
    bring_back_over_deleted(f, form, e.first_copy);
  } else {
    select_copy(f, form, e.first_copy);
  }
  list.entries[static_cast<size_t>(d)].form = 0;
  if (f.shown_copy == d) f.shown_copy = std::max(p, 0);
}

void unchain_copy(Session& f, int d) {
  CopyList& list = f.ret.copies;
  CopyEntry& dead = list.entries[static_cast<size_t>(d)];
  const int form = dead.form;
  const int n = dead.copy_number;
  screen::FormEntry& e = f.screen.forms[form];
  const bool only = e.first_copy == d && e.last_copy == d;
  if (e.first_copy == d) e.first_copy = dead.next_copy;

  int g = e.first_copy;
  for (int steps = 0; g != 0 && steps <= list.count; ++steps) {
    CopyEntry& here = list.entries[static_cast<size_t>(g)];
    if (here.next_copy == d && g != d) {
      if (e.last_copy == d) {
        e.last_copy = static_cast<uint8_t>(g);
        here.next_copy = static_cast<uint8_t>(g);
      } else {
        here.next_copy = dead.next_copy;
      }
    }
    if (here.copy_number > n) {
      if (form == kCityEarnings) move_postings_down(f, posting::kCityEarnings, here.copy_number);
      if (form == kYonkersEarnings) move_postings_down(f, posting::kYonkersEarnings, here.copy_number);
      for (int i = g + 1; i <= list.count; ++i) {
        CopyEntry& child = list.entries[static_cast<size_t>(i)];
        if (child.parent_form == form && child.parent_copy == here.copy_number) --child.parent_copy;
      }
      --here.copy_number;
    }
    if (here.next_copy == g) break;
    g = here.next_copy;
  }
  if (only) e.first_copy = e.last_copy = 0;
}

void compact_copy_list(Session& f) {
  CopyList& list = f.ret.copies;
  const int held = list.count + 1;
  int high = list.count;
  int removed = 0;
  int a = 0;
  for (int step = 0; step < held && a <= high; ++step) {
    if (list.entries[static_cast<size_t>(a)].form != 0 || a == 0) {
      ++a;
      continue;
    }
    for (int i = a; i < high; ++i) list.entries[static_cast<size_t>(i)] = list.entries[static_cast<size_t>(i + 1)];
    list.entries[static_cast<size_t>(high)] = CopyEntry{};
    --high;
    for (int i = 0; i <= high; ++i) {
      uint8_t& next = list.entries[static_cast<size_t>(i)].next_copy;
      if (next != kNoNextCopy && next >= a) --next;
    }
    for (screen::FormEntry& e : f.screen.forms) {
      if (e.first_copy >= a && e.first_copy > 0) --e.first_copy;
      if (e.last_copy >= a && e.last_copy > 0) --e.last_copy;
      // A form whose memory still holds the removed copy (its first copy
      // could not be brought back) has no copy loaded.
      if (e.loaded_copy == a) {
        e.loaded_copy = 0;
      } else if (e.loaded_copy > a) {
        --e.loaded_copy;
      }
    }
    if (f.shown_copy == a) {
      f.shown_copy = 0;
    } else if (f.shown_copy > a) {
      --f.shown_copy;
    }
    ++removed;
  }
  list.count -= removed;
  relink_parent_lines(f);
}

void relink_parent_lines(Session& f) {
  CopyList& list = f.ret.copies;
  for (int i = 1; i <= list.count; ++i) {
    const CopyEntry c = list.entries[static_cast<size_t>(i)];
    if (c.form == 0) continue;
    if (!load_parent(f, c.parent_form, parent_index(f, c))) continue;
    set_flag(f, c.parent_form, c.parent_line, static_cast<uint8_t>(i));
    set_flag(f, c.parent_form, c.second_parent_line, static_cast<uint8_t>(i));
  }
}

}  // namespace ny94::model
