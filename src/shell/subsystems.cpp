// The subsystems the menus reach, and the commands they lend form entry.
#include "forms/calculator.h"
#include "forms/delete_dialog.h"
#include "forms/form_entry.h"
#include "help/help_menu.h"
#include "import/federal_import.h"
#include "returns/file_utilities.h"
#include "returns/return_file.h"
#include "shell/program.h"
#include "shell/subsystems.h"

namespace ny94::shell {

void file_utilities(Program& p) { returns::file_utilities(p.forms); }
int load_return(Program& p) { return returns::load_return(p.forms); }
void form_entry(Program& p, int copy_index) { forms::form_entry(p.forms, copy_index); }

void install_entry_commands(Program& p) {
  model::EntryCommands& c = p.forms.commands;
  c.save = [](model::Session& f) { return returns::save_dialog(f); };
  c.file_utilities = [](model::Session& f) { returns::file_utilities(f); };
  c.system_configuration = [&p](model::Session&) { system_configuration(p); };
  c.federal_import = [](model::Session& f) { import::federal_import(f); };
  c.calculator = [](model::Session& f, int field) { forms::calculator(f, field); };
  c.delete_forms = [](model::Session& f) { return forms::delete_dialog(f) == forms::kDeleteListClosed; };
  help::install_help_commands(c);
  install_print_commands(p);
}

}  // namespace ny94::shell
