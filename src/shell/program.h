// The program: all run-time state, owned in one place, each subsystem's part
// a member with a clear owner.  Tests build as many as they like.
#pragma once
#include <functional>
#include <string>

#include "letters/correspondence.h"
#include "model/session.h"
#include "platform/instance_lock.h"
#include "platform/exec.h"
#include "platform/machine.h"
#include "print/print_job.h"
#include "screen/screenfile.h"
#include "screen/ui.h"
#include "shell/options.h"

namespace ny94::shell {

constexpr int kExitNormal = 0;
constexpr int kExitFatal = 8;

struct ShellState {
  std::string program_dir;   // DOS path, "C:\" at a root
  int program_drive = 2;     // 0 = A:
  char display_type = 'C';
  int prepressed_key = 0;    // first main-menu key from the command line, 0 = none
  bool ignore_options = false;
  int configuration_item = 0;  // the configuration menu's item, kept between visits
  // Starts a companion program in place of this one (returns only when the
  // start failed); tests put a recorder here.
  std::function<platform::ExecError(const std::string& host_path)> start_program = platform::exec_replace;
  // After a fatal stop at start-up: the same fault in the host's terms, for
  // the program to print on stderr once the terminal is back (empty = none).
  std::string fatal_detail;
  // Held for the run: tells a later run whether this one is still alive.
  platform::InstanceLock instance;
};

struct Program {
  explicit Program(platform::Machine& m) : machine(m), ui(m), screen(ui), forms(screen, options) {}
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  platform::Machine& machine;
  screen::Ui ui;
  screen::Screen screen;
  Options options;
  ShellState shell;
  model::Session forms;
  letters::Correspondence letters;  // the other states' link data, kept for the run
  // What print jobs reach beyond printing (the client letter and invoice,
  // filled in by correspondence at start-up; unset, jobs print neither).
  print::PrintHooks print_hooks;
};

// Start-up, the main menu and shutdown; returns the process exit code.
int run_program(Program& p, int argc, const char* const* argv);

// Start-up alone: 0 when the program is ready for the main menu, else the
// fatal exit code (the message is on the screen).
int start_up(Program& p, int argc, const char* const* argv);
void main_menu(Program& p);
void shut_down(Program& p);

// Options set to their defaults (taking over the federal module's settings
// when its options file is found); shows message 54.
void set_default_options(Program& p);

// The return menu and what it starts.
void return_menu(Program& p);
int prepare_temp_file(Program& p, int64_t need);
void clear_return(Program& p);
void new_return(Program& p, int form);
// The new return in memory (steps before form entry); 0 when its screen
// cannot be loaded.
int begin_new_return(Program& p, int form);
void close_all_files(Program& p);
// Shutdown's steps before the temp work file is deleted: clear the screen,
// restore the cursor, write the options, close every file.
void prepare_to_leave(Program& p);

// "VO94PRO.mmdd" from a build date in the form "Jan 05 1995".
std::string version_label(const char* build_date);
// The DOS directory of the program file named by argv[0] (upper case, no
// trailing backslash but for a drive root).
std::string program_directory(platform::Drives& drives, const char* argv0);

}  // namespace ny94::shell
