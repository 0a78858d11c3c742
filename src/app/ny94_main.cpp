// ny94: the program.  The terminal is the console; NY94_CONSOLE=headless runs
// it on the headless console with keys from NY94_KEYS (a key script) and
// writes the last screen to NY94_SCREEN_DUMP, for scripted checks.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/headless_console.h"
#include "platform/terminal_console.h"
#include "platform/termination.h"
#include "shell/consistency_stop.h"
#include "shell/program.h"

namespace {

std::string env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

int run_headless(int argc, char** argv) {
  auto console = std::make_unique<ny94::platform::HeadlessConsole>(env("NY94_DISPLAY") == "M" ? 'M' : 'C');
  if (!console->push_script(env("NY94_KEYS"))) {
    std::fprintf(stderr, "ny94: NY94_KEYS is not a valid key script\n");
    return ny94::shell::kExitFatal;
  }
  auto machine = ny94::platform::Machine::from_environment(std::move(console));
  int code;
  std::string detail;
  {
    ny94::shell::Program program(machine);
    code = ny94::shell::stop_on_consistency_check([&] { return ny94::shell::run_program(program, argc, argv); });
    detail = program.shell.fatal_detail;
  }
  if (!detail.empty()) std::fprintf(stderr, "ny94: %s\n", detail.c_str());
  const std::string dump = env("NY94_SCREEN_DUMP");
  if (!dump.empty()) {
    if (std::FILE* out = std::fopen(dump.c_str(), "w")) {
      const std::string text = ny94::platform::screen_text(machine.video);
      std::fwrite(text.data(), 1, text.size(), out);
      std::fclose(out);
    }
  }
  return code;
}

}  // namespace

int main(int argc, char** argv) {
  // Before the console: its own handlers leave these in place.
  ny94::platform::catch_termination_signals();
  if (env("NY94_CONSOLE") == "headless") return run_headless(argc, argv);
  std::string error;
  auto console = ny94::platform::open_terminal_console(error);
  if (!console) {
    std::fprintf(stderr, "ny94: %s\n", error.c_str());
    return ny94::shell::kExitFatal;
  }
  auto machine = ny94::platform::Machine::from_environment(std::move(console));
  int code;
  std::string detail;
  {
    ny94::shell::Program program(machine);
    // A consistency stop puts the terminal back before it ends the process.
    code = ny94::shell::stop_on_consistency_check([&] { return ny94::shell::run_program(program, argc, argv); },
                                                  [&machine] { ny94::platform::close_terminal_console(*machine.console); });
    detail = program.shell.fatal_detail;
  }
  ny94::platform::close_terminal_console(*machine.console);
  if (!detail.empty()) std::fprintf(stderr, "ny94: %s\n", detail.c_str());
  return code;
}
