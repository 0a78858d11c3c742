// Subsystems whose pieces of work are still to come.  Each one says so on
// the message line (until the next key, like a message) and returns at once,
// so the menus can be walked end to end without anything that pretends to
// work.  Each entry point moves to its own subsystem when that lands.
#include <string_view>

#include "forms/form_entry.h"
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

void form_entry(Program& p, int copy_index) { forms::form_entry(p.forms, copy_index); }

}  // namespace ny94::shell
