// The program as the tool runs it: a headless machine whose C: is the host
// root, a Program started from the tool's own program directory (its
// options file VO94.OPT, its data files), and a temp work file of its own,
// so that a running ny94 never shares its temp work file with the tool.
#pragma once
#include <memory>
#include <string>

#include "platform/machine.h"
#include "shell/program.h"

namespace ny94::tool {

struct ToolSession {
  ToolSession();
  ~ToolSession();
  ToolSession(const ToolSession&) = delete;
  ToolSession& operator=(const ToolSession&) = delete;

  platform::Machine machine;
  std::unique_ptr<shell::Program> program;
  std::string temp_host_dir;  // removed with the session; empty = none
};

// Starts the program; false with `error` set when it cannot start (a data
// file is missing, too little memory, no place for the temp work file).
bool start_session(ToolSession& session, const char* argv0, std::string& error);

// The text on the message line, without its blanks: what the program said.
std::string message_line(const ToolSession& session);

}  // namespace ny94::tool
