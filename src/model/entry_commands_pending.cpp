#include "model/entry_commands.h"

#include "model/session.h"
#include "screen/notice.h"

namespace ny94::model {

EntryCommands pending_entry_commands() {
  auto note = [](Session& f, const char* what) { screen::show_unavailable(f.ui, what); };
  EntryCommands c;
  c.save = [note](Session& f) {
    note(f, "Saving a return");
    return 0;
  };
  c.print = [note](Session& f) { note(f, "Printing"); };
  c.help = [note](Session& f, int, int) { note(f, "Help"); };
  c.federal_import = [note](Session& f) { note(f, "The federal import"); };
  c.audit_report = [note](Session& f) { note(f, "The audit report"); };
  c.correspondence = [note](Session& f) { note(f, "Client correspondence"); };
  c.system_configuration = [note](Session& f) { note(f, "System configuration"); };
  c.file_utilities = [note](Session& f) { note(f, "File utilities"); };
  c.insert_line = [note](Session& f, int) {
    note(f, "Inserting statement lines");
    return false;
  };
  c.delete_line = [note](Session& f, int) {
    note(f, "Deleting statement lines");
    return false;
  };
  c.sort_statement = [note](Session& f) { note(f, "Sorting a statement"); };
  return c;
}

}  // namespace ny94::model
