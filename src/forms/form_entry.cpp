// The form-entry loop: moving between fields and pages, the command keys,
// F6, F9 and leaving a copy.
#include "forms/form_entry.h"
#include "base/message_numbers.h"
#include "forms/supporting_form.h"
#include "forms/explain_window.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>

#include "model/copies.h"
#include "model/delete_copy.h"
#include "model/line_marks.h"
#include "model/statement.h"
#include "forms/entry_menu.h"
#include "widgets/field_input.h"
#include "model/session.h"
#include "platform/keys.h"
#include "recalc/recalc.h"
#include "screen/keyboard.h"
#include "screen/menu.h"
#include "screen/video.h"

namespace ny94::forms {

using namespace model;
using namespace widgets;

namespace {

using namespace ny94::keys;

constexpr int kAltApostrophe = 162;
constexpr int kAltGrave = 163;
constexpr int kAltF1 = 226;
constexpr int kStatementLines = 45;

// The copy index of a copy's parent (its parent form and copy number), or
// -1 when there is none.
int parent_copy_index(const Session& f, int copy) {
  const CopyEntry& e = f.ret.copies.entries[copy];
  if (e.parent_form == 0) return -1;
  return e.parent_form <= 3 ? 0 : find_copy(f, e.parent_form, e.parent_copy);
}

// One visit: the copy shown and where the cursor stands.
struct Visit {
  int copy = 0;
  int form = 0;
  int copy_number = 0;
  int page = 1;
  int field = 0;
  bool redraw = true;
  bool full_clear = true;
};

const screen::FieldDesc& field_desc(const Session& f, int field) { return f.screen.store.forms.fields[field]; }
int field_count(const Session& f) { return static_cast<int>(f.screen.store.forms.fields.size()); }
int pages_of(const Session& f, int form) { return std::max<int>(1, f.screen.forms[form].pages); }

bool on_page(const Session& f, int form, int page, int field) {
  const screen::PageRange r = screen::page_range(f.screen, form, page);
  return field >= r.first_field && field < r.end_field;
}

// Whether the copy list still holds this visit's copy at its index, or
// else, when a deletion compacted the list, the index it holds now, found
// by form and copy number.  False when the copy is gone: the visit ends.
bool find_again(Session& f, Visit& v) {
  const CopyEntry& e = f.ret.copies.entries[v.copy];
  if (v.copy <= f.ret.copies.count && e.form == v.form && e.copy_number == v.copy_number) return true;
  const int found = v.form <= 3 ? 0 : find_copy(f, v.form, v.copy_number);
  if (v.form > 3 && found == 0) return false;
  v.copy = found;
  v.redraw = true;
  return true;
}

// Brings this visit's copy back as the current form and loaded copy after
// another visit or a list has used the screen tables and the work area.
// Nothing is selected for a copy that is gone.
bool reload(Session& f, Visit& v) {
  if (!find_again(f, v)) return false;
  if (!screen::load_screen(f.screen, v.form) || !screen::can_be_entered(f.screen, v.form)) return false;
  screen::select_form(f.screen, v.form);
  select_copy(f, v.form, v.copy);
  return true;
}

void set_up_entry_keys(Session& f) {
  screen::Ui& ui = f.ui;
  screen::reset_keys(ui);
  const uint8_t labels[10] = {screen::kLabelHelp,  screen::kLabelSave,   screen::kLabelPrime,
                              screen::kLabelRecalc, screen::kLabelMenu,  screen::kLabelSupp,
                              screen::kLabelPrint,  screen::kLabelForms, screen::kLabelOvride,
                              screen::kLabelReturn};
  for (int i = 0; i < 10; ++i) screen::set_label(ui, i + 1, labels[i]);
  screen::add_exit_key(ui, kEsc);
  screen::add_exit_key(ui, keys::alt_letter('T'));
  screen::add_exit_key(ui, keys::alt_letter('Q'));
  for (int code = 242; code <= 253; ++code) screen::add_exit_key(ui, code);
  screen::add_exit_key(ui, keys::alt_letter('D'));
  screen::add_exit_key(ui, '+');
  screen::add_exit_key(ui, keys::alt_letter('F'));
  screen::add_exit_key(ui, keys::alt_letter('S'));
  screen::add_exit_key(ui, keys::alt_letter('R'));
  screen::add_exit_key(ui, keys::alt_letter('K'));
  screen::add_exit_key(ui, kAltApostrophe);
  screen::add_exit_key(ui, kAltGrave);
  screen::add_exit_key(ui, kAltF1);
  screen::add_exit_key(ui, keys::alt_letter('L'));
  screen::add_exit_key(ui, keys::alt_letter('E'));
  ui.keys.page_keys = true;
}

std::string two_digits(int n) {
  std::string text = std::to_string(n % 100);
  return text.size() < 2 ? " " + text : text;
}

void draw(Session& f, Visit& v) {
  screen::Ui& ui = f.ui;
  if (v.full_clear) {
    ui.attr = ui.colours.screen;
    screen::clear_window(ui, 0, 1, 1, 23, 80);
    screen::clear_window(ui, 0, 25, 1, 25, 80);
  }
  if (!ui.message_shown) {
    ui.attr = ui.colours.message_line;
    screen::clear_window(ui, 0, 24, 1, 24, 80);
  }
  set_up_entry_keys(f);
  screen::draw_key_bar(ui);
  refresh_line_labels(f, v.form, v.page);
  screen::draw_page(f.screen, v.form, v.page, true);
  v.full_clear = true;

  const std::string& title = f.screen.forms[v.form].title;
  ui.attr = ui.colours.title;
  screen::put_text(ui, 1, static_cast<int>((80 - title.size()) / 2), title);
  screen::put_text(ui, 1, 55, "[");
  screen::put_text(ui, 1, 56, f.ret.name.substr(0, 8));
  screen::put_text(ui, 1, 64, "]");
  ui.attr = ui.colours.message;
  screen::put_text(ui, 24, 69, "PG ");
  screen::put_text(ui, 24, 72, two_digits(v.page));
  screen::put_text(ui, 24, 74, " of ");
  screen::put_text(ui, 24, 78, two_digits(pages_of(f, v.form)));
  if (!ui.message_shown) recalc::show_result_line(f);
  // The redraw cleared row 24; insert mode is still on.
  if (f.editor.insert_mode) {
    ui.attr = ui.colours.key_number;
    screen::put_text(ui, 24, 65, "INS");
  }
}

int next_stop(const Session& f, const Visit& v) {
  const int n = field_count(f);
  for (int i = 1; i <= n; ++i) {
    const int candidate = (v.field + i) % n;
    if (is_stop(f, candidate)) {
      return on_page(f, v.form, v.page, candidate) ? candidate : first_stop(f, v.form, v.page);
    }
  }
  return v.field;
}

int previous_stop(const Session& f, const Visit& v) {
  for (int candidate = v.field - 1; candidate >= 0; --candidate) {
    if (is_stop(f, candidate)) {
      return on_page(f, v.form, v.page, candidate) ? candidate : last_stop(f, v.form, v.page);
    }
  }
  return last_stop(f, v.form, v.page);
}

int next_row_stop(const Session& f, const Visit& v) {
  const int row = field_desc(f, v.field).row;
  for (int candidate = v.field + 1; candidate < field_count(f); ++candidate) {
    if (is_stop(f, candidate) && field_desc(f, candidate).row != row) {
      return on_page(f, v.form, v.page, candidate) ? candidate : first_stop(f, v.form, v.page);
    }
  }
  return first_stop(f, v.form, v.page);
}

void go_to_page(Session& f, Visit& v, int page) {
  v.page = page;
  v.field = first_stop(f, v.form, page);
  v.redraw = true;
}

// F9: a computed line ("C" three columns left of it) is overridden or given
// back to the computation.
void toggle_override(Session& f, Visit& v) {
  screen::Ui& ui = f.ui;
  const screen::FieldDesc& d = field_desc(f, v.field);
  const int col = d.column - 3;
  if (col < 1) return;
  const uint8_t mark = screen::read_char(ui, d.row, col);
  if (mark != 'C' && mark != 'O') return;
  uint8_t& flag = f.screen.store.line_flags[v.field];
  if (flag < 128) {
    flag = static_cast<uint8_t>(flag + 128);
    ui.attr = ui.colours.title;
    screen::put_char(ui, d.row, col, 'O');
  } else {
    flag = static_cast<uint8_t>(flag - 128);
    ui.attr = ui.colours.screen;
    screen::put_char(ui, d.row, col, 'C');
  }
  f.ret.saved = false;
}

void recalc(Session& f, Visit& v) {
  f.shown_copy = v.copy;
  recalc::recalc_copy(f, v.copy);
}

void save(Session& f, Visit& v) {
  recalc(f, v);
  f.ret.saved = f.commands.save(f) == 1;
}

// A figure the preparer typed on a line that takes statements and has none
// yet: carried into the new statement's first line, with the caption the
// page shows for the line, so that attaching the statement loses nothing.
// Computed lines (a "C" three columns left) keep the computation's rule.
struct TypedFigure {
  bool present = false;
  int32_t amount = 0;
  std::string caption;
};

TypedFigure typed_figure_of_line(Session& f, const Visit& v) {
  TypedFigure t;
  const screen::FieldDesc& d = field_desc(f, v.field);
  if (d.linked_form != screen::kStatementForm || d.value == nullptr || screen::type_letter(d.type) != '$') return t;
  if ((f.screen.store.line_flags[v.field] & 0x7F) != 0) return t;
  if (d.column > 3 && screen::read_char(f.ui, d.row, d.column - 3) == 'C') return t;
  std::memcpy(&t.amount, d.value, sizeof t.amount);
  if (t.amount == 0) return t;
  // The page's text left of the line, without the fields that stand there.
  std::string row;
  for (int col = 1; col < d.column - 3; ++col) row += static_cast<char>(screen::read_char(f.ui, d.row, col));
  const screen::PageRange r = screen::page_range(f.screen, v.form, v.page);
  for (int i = r.first_field; i < r.end_field; ++i) {
    const screen::FieldDesc& other = field_desc(f, i);
    if (other.row != d.row || i == v.field) continue;
    for (int col = other.column; col < other.column + other.width && col < d.column - 3; ++col)
      row[static_cast<size_t>(col - 1)] = ' ';
  }
  // "15 Other income (identify):" gives "Other income (identify)".
  size_t end = row.find_last_not_of(" .:");
  row.resize(end == std::string::npos ? 0 : end + 1);
  size_t start = row.find_first_not_of(' ');
  if (start != std::string::npos && std::isdigit(static_cast<unsigned char>(row[start]))) {
    start = row.find_first_of(' ', start);
    if (start != std::string::npos) start = row.find_first_not_of(' ', start);
  }
  t.caption = start == std::string::npos ? std::string() : row.substr(start);
  t.present = true;
  return t;
}

// F6: the supporting form of the current line; the chooser opens again
// after each copy of a multi-copy form while more copies may be added.
void supporting_form(Session& f, Visit& v) {
  f.chooser_row = 0;
  for (;;) {
    recalc(f, v);
    refresh_copy_description(f, v.copy);
    const TypedFigure typed = typed_figure_of_line(f, v);
    const int j = supporting_form_for_line(f, v.copy, v.field);
    if (j > 0) {
      // Noted first: a deletion inside the visit may move j in the list.
      const int child = f.ret.copies.entries[j].form;
      if (typed.present && child == screen::kStatementForm) start_statement_with(f, j, typed.caption, typed.amount);
      form_entry(f, j);
      v.redraw = true;
      if (!reload(f, v)) return;
      const screen::FormEntry& e = f.screen.forms[child];
      if (child != screen::kStatementForm && e.max_copies > 1 && e.copies < e.max_copies && f.loop_request == 0)
        continue;
      return;
    }
    v.redraw = j != -2;
    return;
  }
}

bool statement_empty(const Session& f) {
  const uint8_t* u = f.screen.records.work.data();
  for (int line = 0; line < kStatementLines; ++line) {
    const fields::Field d = statement_description(line);
    const fields::Field a = statement_amount(line);
    for (int i = 0; i < d.width; ++i)
      if (u[d.offset + i] != ' ') return false;
    int32_t amount;
    std::memcpy(&amount, u + a.offset, 4);
    if (amount != 0) return false;
  }
  return true;
}

// Leaving the copy: true when the visit ends.
bool leave_copy(Session& f, Visit& v) {
  // An empty statement is not kept: its line goes back to the computation.
  if (v.form == screen::kStatementForm && statement_empty(f)) {
    const int parent = parent_copy_index(f, v.copy);
    delete_copy(f, v.copy, false);
    compact_copy_list(f);
    if (parent >= 0) recalc::recalc_copy(f, parent);
    return true;
  }
  recalc(f, v);
  refresh_copy_description(f, v.copy);
  if (v.form > 3) return true;
  if (f.ret.saved) return true;
  f.loop_request = 0;
  const bool quit = screen::ask_yes_no(f.screen, "OK to quit without saving tax return?") == 1;
  v.redraw = true;
  if (!quit) {
    reload(f, v);
    save(f, v);
  }
  if (quit || f.ret.saved) {
    if (!f.ui.message_shown) {
      f.ui.attr = f.ui.colours.message_line;
      screen::clear_window(f.ui, 0, 24, 1, 24, 80);
    }
    return true;
  }
  reload(f, v);
  return false;
}

// The stop the cursor takes for a line: the line itself, or when it is not
// a stop (a protected total) the next stop of its page.
int stop_for(const Session& f, int form, int field) {
  const int page = page_of_field(f, form, field);
  const screen::PageRange r = screen::page_range(f.screen, form, page);
  for (int i = std::max(field, r.first_field); i < r.end_field; ++i)
    if (is_stop(f, i)) return i;
  return last_stop(f, form, page);
}

// Alt+E: how the amount under the cursor is computed; Enter on one of its
// inputs goes to that line, in a visit of its own when it is on another copy.
void explain_line(Session& f, Visit& v) {
  const ChosenLine to = explain_window(f, v.copy, v.field);
  set_up_entry_keys(f);
  v.redraw = true;
  if (to.copy < 0 || to.copy > f.ret.copies.count) {
    reload(f, v);
  } else if (to.copy == v.copy) {
    reload(f, v);
    v.field = stop_for(f, v.form, to.field);
    v.page = page_of_field(f, v.form, v.field);
  } else {
    f.shown_copy = to.copy;
    form_entry(f, to.copy, to.field);
    f.shown_copy = v.copy;
    reload(f, v);
  }
}

// Acts on a key; true when the visit ends.
bool act(Session& f, Visit& v, int key) {
  switch (key) {
    case kTab:
    case kEnter: v.field = next_stop(f, v); return false;
    case kShiftTab:
    case kUp: v.field = previous_stop(f, v); return false;
    case kDown: v.field = next_row_stop(f, v); return false;
    case kHome: v.field = first_stop(f, v.form, v.page); return false;
    case kEnd: v.field = last_stop(f, v.form, v.page); return false;
    case kPgDn: go_to_page(f, v, v.page >= pages_of(f, v.form) ? 1 : v.page + 1); return false;
    case kPgUp: go_to_page(f, v, v.page <= 1 ? pages_of(f, v.form) : v.page - 1); return false;
    case kF1: f.commands.help(f, v.form, v.page); v.redraw = true; return false;
    case kF2: save(f, v); reload(f, v); v.redraw = true; return false;
    case kF3:
      // An import marks the return changed itself; one cancelled with Esc
      // changed nothing, so the saved flag stays as it was.
      f.commands.federal_import(f);
      reload(f, v);
      v.redraw = true;
      return false;
    case kF4: v.redraw = true; v.full_clear = false; return false;
    case kF5:
      if (form_entry_menu(f, v.form, v.copy_number, v.field, v.copy)) return true;
      reload(f, v);
      v.redraw = true;
      return false;
    case kF6: supporting_form(f, v); return false;
    case kF7: recalc(f, v); f.commands.print(f); reload(f, v); v.redraw = true; return false;
    case kF8:
      recalc(f, v);
      refresh_copy_description(f, v.copy);
      forms_list(f);
      reload(f, v);
      v.redraw = true;
      return false;
    case kF9: toggle_override(f, v); v.redraw = true; v.full_clear = false; return false;
    case kF10:
    case kEsc: return leave_copy(f, v);
    case '+':
      if (f.commands.calculator) f.commands.calculator(f, v.field);
      reload(f, v);
      v.redraw = true;
      return false;
    default: break;
  }
  if (key >= 242 && key <= 253) {
    go_to_page(f, v, std::min(key - 241, pages_of(f, v.form)));
    return false;
  }
  if (key == keys::alt_letter('E')) {
    explain_line(f, v);
    return false;
  }
  if (key == keys::alt_letter('Q')) {
    f.loop_request = 2;
    recalc(f, v);
    return false;
  }
  if (key == keys::alt_letter('R')) {
    recalc(f, v);
    return_forms_jump(f);
    reload(f, v);
    v.redraw = true;
    return false;
  }
  if (key == keys::alt_letter('D')) {
    if (delete_from_entry(f, v.form, v.copy_number, v.copy)) return true;
    reload(f, v);
    v.redraw = true;
    return false;
  }
  if (key == keys::alt_letter('T')) {
    return_summary(f);
    reload(f, v);
    v.redraw = true;
    return false;
  }
  if (key == keys::alt_letter('S') || key == keys::alt_letter('F') || key == keys::alt_letter('K') ||
      key == keys::alt_letter('L')) {
    if (key == keys::alt_letter('S')) f.commands.system_configuration(f);
    if (key == keys::alt_letter('F')) f.commands.file_utilities(f);
    if (key == keys::alt_letter('K')) f.commands.audit_report(f);
    if (key == keys::alt_letter('L')) f.commands.correspondence(f);
    reload(f, v);
    v.redraw = true;
    return false;
  }
  if (v.form == screen::kStatementForm && (key == kAltApostrophe || key == kAltGrave || key == kAltF1)) {
    if (key == kAltF1) {
      f.commands.sort_statement(f);
      v.redraw = true;
    } else if ((key == kAltApostrophe ? f.commands.insert_line : f.commands.delete_line)(f, v.field)) {
      v.redraw = true;
    }
    reload(f, v);
    return false;
  }
  if (key == kAltApostrophe || key == kAltGrave || key == kAltF1) return false;
  f.machine.console->bell();
  return false;
}

}  // namespace

bool is_stop(const Session& f, int field) {
  return field >= 0 && field < field_count(f) && !field_desc(f, field).is_protected();
}

int first_stop(const Session& f, int form, int page) {
  const screen::PageRange r = screen::page_range(f.screen, form, page);
  for (int i = r.first_field; i < r.end_field; ++i)
    if (is_stop(f, i)) return i;
  return r.first_field;
}

int last_stop(const Session& f, int form, int page) {
  const screen::PageRange r = screen::page_range(f.screen, form, page);
  for (int i = r.end_field - 1; i >= r.first_field; --i)
    if (is_stop(f, i)) return i;
  return r.first_field;
}

int page_of_field(const Session& f, int form, int field) {
  const int pages = pages_of(f, form);
  for (int page = 1; page <= pages; ++page)
    if (on_page(f, form, page, field)) return page;
  return pages;
}

void form_entry(Session& f, int copy_index, int start_field) {
  Visit v;
  v.copy = copy_index;
  v.form = f.ret.copies.entries[copy_index].form;
  v.copy_number = f.ret.copies.entries[copy_index].copy_number;
  f.loop_request = 0;
  f.ui.attr = f.ui.colours.screen;
  screen::clear_window(f.ui, 0, 1, 1, 25, 80);
  // A damaged screen file may give a screen without a field to stand on:
  // such a form is not entered, or the loop would never wait for a key.
  if (!screen::load_screen(f.screen, v.form) || !screen::can_be_entered(f.screen, v.form)) {
    screen::show_message(f.ui, msg::kProgramDisk);
    return;
  }
  screen::select_form(f.screen, v.form);
  if (v.form > 3 && f.screen.forms[v.form].loaded_copy == 0) screen::blank_record(f.screen, v.form);
  select_copy(f, v.form, v.copy);
  if (v.form == screen::kStatementForm) build_statement_heading(f, v.copy);
  v.page = 1;
  v.field = first_stop(f, v.form, 1);
  if (start_field >= 0 && start_field < field_count(f)) {
    v.field = stop_for(f, v.form, start_field);
    v.page = page_of_field(f, v.form, v.field);
  }

  for (;;) {
    // A deletion in a visit opened from this one may have moved this copy
    // in the list or taken it away.
    const int noted = v.copy;
    if (!find_again(f, v)) return;
    // Whatever ran last may have left another screen loaded; a screen that
    // cannot be read again ends the visit, which could not go on without it.
    if ((v.copy != noted || f.screen.store.loaded_form != v.form) && !reload(f, v)) {
      screen::show_message(f.ui, msg::kProgramDisk);
      return;
    }
    if (!on_page(f, v.form, v.page, v.field)) {
      v.page = page_of_field(f, v.form, v.field);
      v.redraw = true;
    }
    if (f.loop_request == 1 && v.copy == 0) {
      f.loop_request = 0;
      v.redraw = true;
    }
    if (v.redraw && f.loop_request == 0) {
      v.redraw = false;
      recalc(f, v);
      // The computation may have removed the worksheet, moving this copy.
      if (!reload(f, v)) {
        if (find_again(f, v)) screen::show_message(f.ui, msg::kProgramDisk);
        return;
      }
      draw(f, v);
    }
    int key;
    if (f.loop_request == 1 || f.loop_request == 2) {
      key = kF10;
    } else {
      // PgUp and PgDn end input on a form page, but not in the dialogs
      // and lists the commands open.
      f.editor.form_entry_active = true;
      key = field_input(f, v.field);
      f.editor.form_entry_active = false;
    }
    if (key != -kF1 && !validate_field(f, v.form, v.field)) continue;
    if (v.form == screen::kStatementForm) show_statement_total(f);
    // With the switch on, a changed entry is followed by the figures that
    // depend on it, as after F4 (the key's own redraw, if any, still wins).
    if (f.editor.stored && f.options.recalc_after_entry == 'Y') {
      v.redraw = true;
      v.full_clear = false;
    }
    if (act(f, v, std::abs(key))) break;
  }
}

}  // namespace ny94::forms
