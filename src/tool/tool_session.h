// The program as the tool runs it: a headless machine whose C: is the host
// root, a Program started from the tool's own program directory (its
// options file VO94.OPT, its data files), and a temp work file of its own
// that lives in memory: nothing of it is ever on a disk, so a running ny94
// never shares it and a killed tool leaves nothing behind.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/machine.h"
#include "returns/return_file.h"
#include "shell/program.h"

namespace ny94::tool {

struct ToolSession {
  ToolSession();
  ~ToolSession();
  ToolSession(const ToolSession&) = delete;
  ToolSession& operator=(const ToolSession&) = delete;

  platform::Machine machine;
  std::unique_ptr<shell::Program> program;
  // The field layouts of every form, for the checker; read on first use.
  returns::FormShapes shapes;
  // A consistency check stopped an operation half way: the return in
  // memory is not to be trusted, and a batch starts a new session.
  bool stale = false;
};

// Runs an operation of the engine on the session's return.  True when it
// ran to its end; false, with `error` set to the check on one line, when a
// consistency check stopped it (the session is then stale).
bool run_checked(ToolSession& session, const std::function<void()>& operation, std::string& error);

// Starts the program; false with `error` set when it cannot start (a data
// file is missing, too little memory, no temp work file).
bool start_session(ToolSession& session, const char* argv0, std::string& error);

// Empties the temp work file before the next return is loaded; false when
// it cannot be emptied.
bool reset_temp_file(ToolSession& session);

// The field layouts of every form as the delivered screens define them;
// false with `error` set when a screen cannot be read.
bool form_shapes(ToolSession& session, std::string& error);

// The numbered message the program showed last, as text without its
// blanks (empty when none was shown since the return was loaded).
std::string message_line(const ToolSession& session);

}  // namespace ny94::tool
