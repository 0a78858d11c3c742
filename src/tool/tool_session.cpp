#include "tool/tool_session.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "platform/headless_console.h"
#include "screen/text.h"

namespace ny94::tool {
namespace {

std::string trimmed(std::string text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return std::string();
  const size_t last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

// A fresh directory in the host's temp directory.  Upper case, so that its
// DOS name resolves to it alone.
std::string make_temp_dir() {
  const char* base = std::getenv("TMPDIR");
  std::string parent = base && base[0] ? base : "/tmp";
  char stem[32];
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::snprintf(stem, sizeof stem, "/NY94T%X.%d", static_cast<unsigned>(getpid()), attempt);
    const std::string dir = parent + stem;
    if (::mkdir(dir.c_str(), 0700) == 0) return dir;
  }
  return std::string();
}

}  // namespace

ToolSession::ToolSession() : machine(platform::Machine::from_environment(std::make_unique<platform::HeadlessConsole>())) {
  machine.drives = platform::Drives("C=/");
}

ToolSession::~ToolSession() {
  if (program) program->forms.temp.close();
  if (!temp_host_dir.empty()) {
    std::error_code ec;
    std::filesystem::remove_all(temp_host_dir, ec);
  }
}

bool start_session(ToolSession& s, const char* argv0, std::string& error) {
  s.program = std::make_unique<shell::Program>(s.machine);
  const char* const argv[] = {argv0};
  if (shell::start_up(*s.program, 1, argv) != 0) {
    error = "cannot start: " + message_line(s);
    return false;
  }
  s.temp_host_dir = make_temp_dir();
  const std::string dos_dir = s.temp_host_dir.empty() ? std::string() : s.machine.drives.dos_path_of(s.temp_host_dir);
  if (dos_dir.empty()) {
    error = "cannot make a directory for the temp work file";
    return false;
  }
  settings::Options& o = s.program->options;
  o.temp_dir = dos_dir;
  o.temp_file_mode = 1;  // opened for each store and load
  s.program->forms.temp.path = screen::build_path(dos_dir, "TEMP!", ".S94");
  return true;
}

std::string message_line(const ToolSession& s) { return trimmed(platform::row_text(s.machine.video, 24)); }

}  // namespace ny94::tool
