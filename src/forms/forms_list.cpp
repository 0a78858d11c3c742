// The forms list (F8) and the return forms list in jump mode (Alt+R).
#include <vector>

#include "model/copies.h"
#include "forms/copy_chooser.h"
#include "forms/supporting_form.h"
#include "forms/form_entry.h"
#include "model/formhdlr_assert.h"
#include "model/session.h"
#include "widgets/picklist.h"
#include "forms/return_forms_list.h"
#include "model/xref.h"
#include "screen/menu.h"

namespace ny94::forms {

using namespace model;
using namespace widgets;

namespace {

constexpr int kJumpPage = 24;

// The forms list's columns: name, title, note.
void frame(PickList& p) {
  forms_list_frame(p);
  p.text_column[0] = 8;
  p.text_column[1] = 18;
  p.text_column[2] = 54;
  p.text_column[3] = 0;
}

PickRow separator(const char* text) {
  PickRow row;
  row.not_selectable = 1;
  row.highlight = 1;
  row.set_text(0, text);
  return row;
}

// Forms and schedules first, worksheets after; `form_of` maps rows back.
void build_forms_rows(Session& f, PickList& p, std::vector<int>& form_of) {
  p.rows.clear();
  form_of.clear();
  auto add_forms = [&](bool worksheets) {
    for (int form = 1; form < screen::kFormCount; ++form) {
      const screen::FormEntry& e = f.screen.forms[form];
      if ((e.kind == 'Y') != worksheets) continue;
      PickRow row;
      row.set_text(0, e.name);
      row.set_text(1, e.title);
      if (!e.note.empty()) row.set_text(2, e.note);
      row.highlight = e.copies > 0;
      p.rows.push_back(row);
      form_of.push_back(form);
    }
  };
  p.rows.push_back(separator("------ Forms and Schedules -------------------"));
  form_of.push_back(0);
  add_forms(false);
  p.rows.push_back(separator("------ Worksheets ----------------------------"));
  form_of.push_back(0);
  add_forms(true);
  p.last_row = static_cast<int16_t>(p.rows.size() - 1);
}

// Opens form f where the table of supporting forms hangs it: on its
// parent's line, as F6 would there.  True when the forms list should end.
bool open_through_xref(Session& f, int form) {
  const ParentInfo parent = parent_of(f, form);
  if (parent.parent == 0) formhdlr_assert_form_not_in_xref(f, form);
  if (parent.parent > 3 && f.screen.forms[parent.parent].copies == 0) create_copy_from_xref(f, parent.parent);
  for (;;) {
    screen::load_screen(f.screen, parent.parent);
    screen::select_form(f.screen, parent.parent);
    const int parent_copy = parent.parent <= 3 ? 0 : find_copy(f, parent.parent, 1);
    const int j = supporting_form_for_line(f, parent_copy, parent.primary_line);
    if (j <= 0) return f.loop_request != 0;
    form_entry(f, j);
    if (f.loop_request != 0) return true;
    if (f.screen.forms[form].max_copies <= 1) return false;
  }
}

}  // namespace

void forms_list(Session& f) {
  PickList p;
  frame(p);
  p.search = true;
  p.search_row = 22;
  p.search_column = 8;
  p.search_width = 18;
  p.clear_search = true;
  std::vector<int> form_of;
  for (;;) {
    build_forms_rows(f, p, form_of);
    screen::select_form(f.screen, 0);
    const int row = run_pick_list(f, p);
    p.clear_search = false;
    if (row < 0 || row >= static_cast<int>(form_of.size())) return;
    const int form = form_of[row];
    if (form == 0) continue;
    f.chooser_row = 0;
    const screen::FormEntry& e = f.screen.forms[form];
    if (e.copies == 0) {
      if (const int message = can_attach(f, form)) {
        screen::show_message(f.ui, message);
        continue;
      }
      if (e.max_copies > 1) {
        if (open_through_xref(f, form)) return;
        continue;
      }
      create_copy_from_xref(f, form);
    } else if (e.max_copies > 1) {
      if (can_attach(f, form) != 0) {
        const int chosen = copy_chooser_all(f, form);
        if (chosen < 0) continue;
        form_entry(f, chosen);
        if (f.loop_request != 0) return;
        continue;
      }
      if (open_through_xref(f, form)) return;
      continue;
    }
    // A single-copy form with its copy.
    if (form <= 3) {
      f.loop_request = 1;
      return;
    }
    form_entry(f, find_copy(f, form, 1));
    if (f.loop_request != 0) return;
  }
}

void return_forms_jump(Session& f) {
  std::vector<int> order;
  PickList p = return_forms_pick_list(f, kJumpPage, order);
  if (p.rows.empty()) return;
  screen::select_form(f.screen, 0);
  const int row = run_pick_list(f, p);
  if (row < 0 || row >= static_cast<int>(order.size())) return;
  // The main return is the bottom visit: going there unwinds the visits
  // above it instead of opening the main form a second time.
  if (order[row] == 0) {
    f.loop_request = 1;
    return;
  }
  form_entry(f, order[row]);
}

}  // namespace ny94::forms
