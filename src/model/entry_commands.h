// What form entry starts but does not own: saving, printing, help, the
// federal import, the audit report, correspondence, the configuration and
// utility menus, deleting forms, the calculator and the statement line
// commands.  The shell fills these in with the real subsystems; until a
// subsystem lands its entry says so on the message line and returns.
#pragma once
#include <functional>

namespace ny94::model {

struct Session;

struct EntryCommands {
  std::function<int(Session&)> save;                         // 1 saved, 0 not
  std::function<void(Session&)> print;
  std::function<void(Session&, int form, int page)> help;
  std::function<void(Session&)> federal_import;
  std::function<void(Session&)> audit_report;
  std::function<void(Session&)> correspondence;
  std::function<void(Session&)> system_configuration;
  std::function<void(Session&)> file_utilities;
  // Runs the delete dialog; true when the preparer closed its list with Enter.
  std::function<bool(Session&)> delete_forms;
  std::function<void(Session&, int field)> calculator;
  // Statement form line commands; true when the statement changed.
  std::function<bool(Session&, int field)> insert_line;
  std::function<bool(Session&, int field)> delete_line;
  std::function<void(Session&)> sort_statement;
};

// Every command as "not available in this version".
EntryCommands pending_entry_commands();

}  // namespace ny94::model
