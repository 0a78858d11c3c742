// Starting a companion program in place of this one.  The program leaves as
// at shutdown and hands the terminal over first; the temp work file is
// deleted, but its bytes are held until the start has succeeded, so that a
// failed start leaves the return in memory as usable as before.
#include <cstdio>
#include <string>
#include <vector>

#include "base/message_numbers.h"
#include "base/text_trim.h"
#include "screen/menu.h"
#include "screen/text.h"
#include "screen/video.h"
#include "shell/configuration.h"
#include "shell/menu_screens.h"
#include "shell/program.h"

namespace ny94::shell {

namespace {

// The temp work file, deleted from its directory but still open here; the
// companion program does not inherit the handle, so its bytes go when the
// start succeeds.  put_back writes them to the temp path again.
class HeldTempFile {
 public:
  HeldTempFile(platform::Drives& drives, const std::string& path) : drives_(drives), path_(path) {
    held_ = drives_.open(path_, "rb");
    drives_.remove(path_);
  }
  ~HeldTempFile() {
    if (held_) std::fclose(held_);
  }
  HeldTempFile(const HeldTempFile&) = delete;
  HeldTempFile& operator=(const HeldTempFile&) = delete;

  bool put_back() {
    if (!held_) return true;
    std::FILE* out = drives_.create_private(path_);
    if (!out) return false;
    const bool copied = copy_contents(held_, out);
    const bool written = (std::fclose(out) == 0) && copied;
    if (!written) drives_.remove(path_);
    return written;
  }

 private:
  platform::Drives& drives_;
  std::string path_;
  std::FILE* held_ = nullptr;
};

// The places the program is looked for, in order.
std::vector<std::string> program_paths(const std::string& dir, const std::string& code) {
  const std::string c = upper_text(base::trimmed_right(code));
  const bool federal = c == settings::kFederalCode;
  std::vector<std::string> paths = {screen::build_path(dir, federal ? std::string(kFederalProgram) : code + "94.EXE")};
  for (std::string_view installed : kInstalledCompanionCodes) {
    if (c == installed) paths.push_back("C:\\" + c + "94\\" + c + "94.EXE");
  }
  if (federal) paths.emplace_back(kFederalInstallation);
  return paths;
}

}  // namespace

void start_companion(Program& p, const std::string& dir, const std::string& code) {
  const std::vector<std::string> paths = program_paths(dir, code);
  prepare_to_leave(p);
  HeldTempFile temp(p.machine.drives, p.forms.temp.path);
  p.machine.console->present(p.machine.video);
  p.machine.console->suspend();

  bool no_memory = false;
  for (const std::string& path : paths) {
    const std::string host = p.machine.drives.resolve(path);
    if (host.empty()) continue;
    if (p.shell.start_program(host) == platform::ExecError::kNoMemory) no_memory = true;
  }

  // Still here: the start failed.
  p.machine.console->resume();
  screen::set_cursor_hidden(p.ui, true);
  const bool kept = temp.put_back();
  screen::show_message(p.ui, !kept ? msg::kTempFileError : no_memory ? msg::kNotEnoughMemory : msg::kProgramNotFound);
}

}  // namespace ny94::shell
