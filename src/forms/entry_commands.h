// What form entry starts but does not own: saving, printing, help, the
// federal import, the audit report, correspondence, the configuration and
// utility menus, deleting forms, the calculator and the statement line
// commands.  The shell fills these in with the real subsystems; until a
// subsystem lands its entry says so on the message line and returns.
#pragma once
#include <functional>

namespace ny94::forms {

struct Forms;

struct EntryCommands {
  std::function<int(Forms&)> save;                         // 1 saved, 0 not
  std::function<void(Forms&)> print;
  std::function<void(Forms&, int form, int page)> help;
  std::function<void(Forms&)> federal_import;
  std::function<void(Forms&)> audit_report;
  std::function<void(Forms&)> correspondence;
  std::function<void(Forms&)> system_configuration;
  std::function<void(Forms&)> file_utilities;
  // Runs the delete dialog; true when the preparer closed its list with Enter.
  std::function<bool(Forms&)> delete_forms;
  std::function<void(Forms&, int field)> calculator;
  // Statement form line commands; true when the statement changed.
  std::function<bool(Forms&, int field)> insert_line;
  std::function<bool(Forms&, int field)> delete_line;
  std::function<void(Forms&)> sort_statement;
};

// Every command as "not available in this version".
EntryCommands pending_entry_commands();

}  // namespace ny94::forms
