// The subsystems the menus reach.  Those whose pieces of work are still to
// come say so on the message line (until the next key, like a message) and
// return at once, so the menus can be walked end to end without anything
// that pretends to work.
#include <string_view>

#include "forms/calculator.h"
#include "forms/delete_dialog.h"
#include "forms/form_entry.h"
#include "returns/file_utilities.h"
#include "returns/return_file.h"
#include "screen/notice.h"
#include "shell/program.h"
#include "shell/subsystems.h"

namespace ny94::shell {

namespace {

void show_pending(Program& p, std::string_view what) { screen::show_unavailable(p.ui, what); }

}  // namespace

void system_configuration(Program& p) { show_pending(p, "System configuration"); }
void companion_programs(Program& p) { show_pending(p, "Starting other programs"); }

void file_utilities(Program& p) { returns::file_utilities(p.forms); }
int load_return(Program& p) { return returns::load_return(p.forms); }
void form_entry(Program& p, int copy_index) { forms::form_entry(p.forms, copy_index); }

void install_entry_commands(Program& p) {
  model::EntryCommands& c = p.forms.commands;
  c.save = [](model::Session& f) { return returns::save_dialog(f); };
  c.file_utilities = [](model::Session& f) { returns::file_utilities(f); };
  c.calculator = [](model::Session& f, int field) { forms::calculator(f, field); };
  c.delete_forms = [](model::Session& f) { return forms::delete_dialog(f) == forms::kDeleteListClosed; };
  install_print_commands(p);
}

}  // namespace ny94::shell
