#include "forms/entry_menu.h"

#include "base/message_numbers.h"
#include "model/copies.h"
#include "forms/form_entry.h"
#include "model/session.h"
#include "platform/keys.h"
#include "recalc/recalc.h"
#include "screen/menu.h"
#include "screen/video.h"

namespace ny94::forms {

using namespace model;
using namespace widgets;

namespace {

using namespace ny94::keys;

constexpr int kMenuPage = 16;

bool copy_still_there(const Session& f, int form, int copy_number, int copy_index) {
  const CopyEntry& e = f.ret.copies.entries[copy_index];
  return copy_index <= f.ret.copies.count && e.form == form && e.copy_number == copy_number;
}

// The whole return after a deletion.  A message the dialog left on row 24
// (the main return marked, a temp file failure) stays readable through the
// recalculation's own text there.
void recalc_all_keeping_message(Session& f) {
  screen::Ui& ui = f.ui;
  const bool message = ui.message_shown;
  screen::Rectangle row;
  if (message) screen::save_rect(ui, 24, 1, 24, 80, row);
  recalc::recalc_all(f);
  if (message) screen::restore_rect(ui, 24, 1, 24, 80, row);
}

}  // namespace

int delete_from_entry(Session& f, int form, int copy_number, int copy_index) {
  refresh_copy_description(f, copy_index);
  // The deletion keeps this index pointing at the copy shown, so that the
  // recalculation leaves that copy alone.
  f.shown_copy = copy_index;
  if (f.commands.delete_forms && f.commands.delete_forms(f)) recalc_all_keeping_message(f);
  if (!copy_still_there(f, form, copy_number, copy_index)) return 1;
  screen::load_screen(f.screen, form);
  return 0;
}

int form_entry_menu(Session& f, int form, int copy_number, int field, int copy_index) {
  screen::Ui& ui = f.ui;
  screen::Rectangle saved;
  screen::save_rect(ui, 3, 1, 22, 80, saved);
  auto restore = [&] { screen::restore_rect(ui, 3, 1, 22, 80, saved); };

  for (;;) {
    screen::reset_keys(ui);
    screen::set_label(ui, 10, screen::kLabelReturn);
    // The menu's own shortcuts: the selector turns them into the items'
    // keys.  F3 stays out: the selector would read it as "C".
    for (int key : {kEsc, kF8, keys::alt_letter('D'), kF2, kF7, static_cast<int>('+'), keys::alt_letter('T'),
                    keys::alt_letter('S'), keys::alt_letter('F'), keys::alt_letter('R'), keys::alt_letter('L'),
                    keys::alt_letter('K')})
      screen::add_exit_key(ui, key);
    ui.keys.page_keys = false;
    screen::draw_key_bar(ui);
    screen::select_form(f.screen, 0);
    screen::draw_page(f.screen, 0, kMenuPage, true);
    const int remembered = ui.remembered_item;
    ui.remembered_item = 0;
    const int key = screen::select_from_menu(f.screen, kMenuPage);
    ui.remembered_item = remembered;
    screen::load_screen(f.screen, form);
    screen::select_form(f.screen, form);
    switch (key) {
      case '1': forms_list(f); return 0;
      case '2': return delete_from_entry(f, form, copy_number, copy_index);
      case '3':
        restore();
        recalc::recalc_copy(f, copy_index);
        f.ret.saved = f.commands.save(f) == 1;
        return 0;
      case '4':
        recalc::recalc_copy(f, copy_index);
        f.commands.print(f);
        return 0;
      case '5':
        restore();
        if (f.commands.calculator) f.commands.calculator(f, field);
        return 0;
      case '6': restore(); return_summary(f); return 0;
      case '7': restore(); f.commands.system_configuration(f); return 0;
      case '8': restore(); f.commands.file_utilities(f); return 0;
      case '9': return_forms_jump(f); return 0;
      case 'C':
      case 'c':
        restore();
        f.commands.correspondence(f);
        return 0;
      case 'K': f.commands.audit_report(f); return 0;
      case 'P':
      case 'p':
        f.commands.federal_import(f);
        f.ret.saved = false;
        return 0;
      case 'Q':
      case 'q': f.loop_request = 2; return 0;
      case kEsc:
      case kF10: return 0;
      default: screen::show_message(ui, msg::kInvalidValue); break;
    }
  }
}

}  // namespace ny94::forms
