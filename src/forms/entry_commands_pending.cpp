#include "forms/entry_commands.h"

#include "forms/forms.h"
#include "screen/notice.h"

namespace ny94::forms {

EntryCommands pending_entry_commands() {
  auto note = [](Forms& f, const char* what) { screen::show_unavailable(f.ui, what); };
  EntryCommands c;
  c.save = [note](Forms& f) {
    note(f, "Saving a return");
    return 0;
  };
  c.print = [note](Forms& f) { note(f, "Printing"); };
  c.help = [note](Forms& f, int, int) { note(f, "Help"); };
  c.federal_import = [note](Forms& f) { note(f, "The federal import"); };
  c.audit_report = [note](Forms& f) { note(f, "The audit report"); };
  c.correspondence = [note](Forms& f) { note(f, "Client correspondence"); };
  c.system_configuration = [note](Forms& f) { note(f, "System configuration"); };
  c.file_utilities = [note](Forms& f) { note(f, "File utilities"); };
  c.insert_line = [note](Forms& f, int) {
    note(f, "Inserting statement lines");
    return false;
  };
  c.delete_line = [note](Forms& f, int) {
    note(f, "Deleting statement lines");
    return false;
  };
  c.sort_statement = [note](Forms& f) { note(f, "Sorting a statement"); };
  return c;
}

}  // namespace ny94::forms
