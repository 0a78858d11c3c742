// Subsystems whose pieces of work are still to come.  Each one says so on
// the message line (until the next key, like a message) and returns at once,
// so the menus can be walked end to end without anything that pretends to
// work.  Each entry point moves to its own subsystem when that lands.
#include <string_view>

#include "platform/keys.h"
#include "screen/keyboard.h"
#include "screen/menu.h"
#include "screen/notice.h"
#include "screen/video.h"
#include "shell/program.h"
#include "shell/subsystems.h"

namespace ny94::shell {

namespace {

void show_pending(Program& p, std::string_view what) { screen::show_unavailable(p.ui, what); }

}  // namespace

int print_returns(Program& p, char) {
  show_pending(p, "Printing");
  return 0;
}

void system_configuration(Program& p) { show_pending(p, "System configuration"); }
void file_utilities(Program& p) { show_pending(p, "File utilities"); }
void companion_programs(Program& p) { show_pending(p, "Starting other programs"); }

int load_return(Program& p) {
  show_pending(p, "Loading a return");
  return keys::kEsc;
}

// Until form entry lands, the form's first page is shown as it stands, and
// F10 or Esc return to the menu.
void form_entry(Program& p, int copy_index) {
  const int form = p.forms.ret.copies.entries[copy_index].form;
  if (!screen::load_screen(p.screen, form)) return;
  screen::select_form(p.screen, form);
  screen::reset_keys(p.ui);
  screen::set_label(p.ui, 10, screen::kLabelReturn);
  screen::add_exit_key(p.ui, keys::kEsc);
  p.ui.attr = p.ui.colours.screen;
  screen::clear_window(p.ui, 0, 1, 1, 23, 80);
  screen::draw_key_bar(p.ui);
  screen::draw_page(p.screen, form, 1, true);
  show_pending(p, "Typing into the form");
  for (;;) {
    const int key = screen::get_key(p.ui);
    if (key == keys::kEsc || key == keys::kF10) break;
  }
}

}  // namespace ny94::shell
