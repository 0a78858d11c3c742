#include "tool/tool_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/dospath.h"
#include "platform/safe_file.h"
#include "returns/return_file.h"
#include "screen/video.h"
#include "shell/program.h"
#include "tool/tool_session.h"

namespace ny94::tool {
namespace {

namespace fs = std::filesystem;

std::string system_error(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

// The return's name as the program keeps it: the file name without its
// extension, upper case, eight places.
std::string return_name(const std::string& host_path) {
  std::string name = platform::dos_upper(fs::path(host_path).stem().string()).substr(0, 8);
  name.resize(8, ' ');
  return name;
}

}  // namespace

bool read_host_file(const std::string& host_path, std::vector<uint8_t>& bytes, std::string& error) {
  bytes.clear();
  const int fd = ::open(host_path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    error = system_error("cannot be read");
    return false;
  }
  struct stat st {};
  bool ok = ::fstat(fd, &st) == 0;
  if (ok && !S_ISREG(st.st_mode)) {
    error = std::string("is ") + platform::file_kind(st.st_mode) + ", not a return file";
    ok = false;
  } else if (ok && static_cast<uint64_t>(st.st_size) > returns::kMaxReturnFileSize) {
    error = "is too large to be a return file";
    ok = false;
  }
  if (ok) {
    bytes.resize(static_cast<size_t>(st.st_size));
    size_t done = 0;
    for (;;) {
      if (done == bytes.size()) bytes.resize(done + 4096);  // the file grew while it was read
      const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        error = system_error("cannot be read");
        ok = false;
        break;
      }
      if (n == 0) break;
      done += static_cast<size_t>(n);
      if (done > returns::kMaxReturnFileSize) {
        error = "is too large to be a return file";
        ok = false;
        break;
      }
    }
    bytes.resize(done);
  }
  ::close(fd);
  return ok;
}

bool load_return_bytes(ToolSession& s, const std::string& host_path, const std::vector<uint8_t>& bytes,
                       std::string& error) {
  shell::Program& p = *s.program;
  shell::clear_return(p);
  if (!reset_temp_file(s)) {
    error = "cannot empty the temp work file";
    return false;
  }
  p.forms.ret.name = return_name(host_path);
  // What the program says about this return starts on a clear line.
  p.ui.message_shown = false;
  screen::clear_window(p.ui, 0, 24, 1, 24, 80);
  if (returns::read_return_bytes(p.forms, bytes) != 1) {
    p.forms.ret.copies.empty = true;
    error = message_line(s);
    if (error.empty()) error = "the return did not load";
    return false;
  }
  return true;
}

bool load_return_file(ToolSession& s, const std::string& host_path, std::string& error) {
  std::vector<uint8_t> bytes;
  return read_host_file(host_path, bytes, error) && load_return_bytes(s, host_path, bytes, error);
}

bool save_return_file(ToolSession& s, const std::string& host_path, std::string& error) {
  std::error_code ec;
  const fs::path target = fs::absolute(host_path, ec).lexically_normal();
  if (ec || !target.has_filename()) {
    error = "cannot name the file";
    return false;
  }
  if (std::string why = platform::unwritable_target(target.string()); !why.empty()) {
    error = why;
    return false;
  }
  std::vector<uint8_t> bytes;
  if (!returns::return_file_bytes(s.program->forms, bytes)) {
    error = message_line(s);
    if (error.empty()) error = "the return was not written";
    return false;
  }
  return platform::replace_file(target.string(), std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                                error);
}

}  // namespace ny94::tool
