#include "tool/tool_session.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>

#include "base/text_trim.h"
#include "model/consistency_check.h"
#include "platform/headless_console.h"
#include "screen/messages.h"
#include "screen/screenfile.h"

namespace ny94::tool {
namespace {

// A file in memory; where the kernel has none, an unnamed file of the
// host's temp directory, which is gone with the process as well.
std::FILE* memory_file() {
  const int fd = ::memfd_create("ny94tool-temp", MFD_CLOEXEC);
  if (fd >= 0) {
    if (std::FILE* file = ::fdopen(fd, "w+b")) return file;
    ::close(fd);
  }
  return std::tmpfile();
}

}  // namespace

ToolSession::ToolSession() : machine(platform::Machine::from_environment(std::make_unique<platform::HeadlessConsole>())) {
  machine.drives = platform::Drives("C=/");
}

ToolSession::~ToolSession() {
  if (program) program->forms.temp.close();
}

bool start_session(ToolSession& s, const char* argv0, std::string& error) {
  s.program = std::make_unique<shell::Program>(s.machine);
  const char* const argv[] = {argv0};
  if (shell::start_up(*s.program, 1, argv) != 0) {
    error = "cannot start: " + message_line(s);
    return false;
  }
  model::TempWorkFile& temp = s.program->forms.temp;
  temp.close();
  temp.file = memory_file();
  if (!temp.file) {
    error = "cannot make the temp work file";
    return false;
  }
  // Kept open for the run: no path, no free-space question per store.
  s.program->options.temp_file_mode = 2;
  // Nothing is drawn for a terminal that is not there, and what start-up
  // said (options set to defaults ...) is no message about a return.
  s.program->forms.show_status = nullptr;
  s.program->ui.last_message = -1;
  temp.path.clear();
  return true;
}

bool run_checked(ToolSession& s, const std::function<void()>& operation, std::string& error) {
  try {
    operation();
    return true;
  } catch (const model::ConsistencyCheck& check) {
    s.stale = true;
    error = check.one_line();
    return false;
  }
}

bool reset_temp_file(ToolSession& s) {
  model::TempWorkFile& temp = s.program->forms.temp;
  temp.forget();
  return temp.file && ::ftruncate(fileno(temp.file), 0) == 0;
}

bool form_shapes(ToolSession& s, std::string& error) {
  if (!s.shapes.empty()) return true;
  screen::Screen& screen = s.program->screen;
  returns::FormShapes shapes(screen::kFormCount);
  for (int form = 1; form < screen::kFormCount; ++form) {
    if (!screen::load_screen(screen, form)) {
      error = "cannot read the screen of form " + std::to_string(form);
      return false;
    }
    for (const screen::FieldDesc& d : screen.store.forms.fields) shapes[form].push_back({d.type, d.width});
  }
  s.shapes = std::move(shapes);
  return true;
}

std::string message_line(const ToolSession& s) {
  const screen::Ui& ui = s.program->ui;
  if (ui.last_message < 0) return {};
  return base::trimmed(screen::message_text(ui.last_message).substr(1));
}

}  // namespace ny94::tool
