#include "tool/tool_files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/dospath.h"
#include "returns/return_file.h"
#include "screen/video.h"
#include "shell/program.h"
#include "tool/tool_session.h"

namespace ny94::tool {
namespace {

namespace fs = std::filesystem;

std::string system_error(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

const char* kind_of(mode_t mode) {
  if (S_ISDIR(mode)) return "a directory";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

// The return's name as the program keeps it: the file name without its
// extension, upper case, eight places.
std::string return_name(const std::string& host_path) {
  std::string name = platform::dos_upper(fs::path(host_path).stem().string()).substr(0, 8);
  name.resize(8, ' ');
  return name;
}

bool write_all(int fd, const std::vector<uint8_t>& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

void sync_directory(const std::string& dir) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Gives the unnamed file `fd` the name `path`; fails when the name exists.
bool link_unnamed(int fd, const std::string& path) {
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
  // Without /proc the descriptor itself is linked (which takes privileges).
  return errno != EEXIST && ::linkat(fd, "", AT_FDCWD, path.c_str(), AT_EMPTY_PATH) == 0;
}

// A run killed in the moment between naming its new file and renaming it
// over the old one leaves NY94T<pid>.$$$ behind: the next run in the same
// directory removes those whose process has ended.
void remove_leftovers(const std::string& dir) {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
    const std::string name = entry.path().filename().string();
    unsigned pid = 0;
    char tail[8] = {};
    if (std::sscanf(name.c_str(), "NY94T%X.%4s", &pid, tail) != 2 || std::strcmp(tail, "$$$") != 0) continue;
    if (pid == 0 || (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH)) continue;
    std::filesystem::remove(entry.path(), ec);
  }
}

// The finished bytes put in place of `target`, in directory `dir`.
bool place_file(const std::string& dir, const std::string& target, const std::vector<uint8_t>& bytes,
                std::string& error) {
  remove_leftovers(dir);
  char stem[40];
  std::snprintf(stem, sizeof stem, "/NY94T%X.$$$", static_cast<unsigned>(::getpid()));
  const std::string partial = (dir == "/" ? std::string() : dir) + stem;
  bool unnamed = true;
  int fd = ::open(dir.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
  if (fd < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
    // A file system without unnamed files: a named one, removed on failure.
    unnamed = false;
    fd = ::open(partial.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  }
  if (fd < 0) {
    error = system_error("cannot create the file");
    return false;
  }
  bool ok = write_all(fd, bytes) && ::fsync(fd) == 0;
  if (!ok) error = system_error("cannot write the file");
  if (ok && unnamed && link_unnamed(fd, target)) {
    // There was no file to replace: the new one is in place, whole.
    ::close(fd);
    sync_directory(dir);
    return true;
  }
  // Otherwise it takes the temporary name for the moment of the rename.
  if (ok && unnamed && !link_unnamed(fd, partial)) {
    error = system_error("cannot name the file");
    ok = false;
  }
  ::close(fd);
  if (ok && ::rename(partial.c_str(), target.c_str()) != 0) {
    error = system_error("cannot rename the written file");
    ok = false;
  }
  if (!ok) ::unlink(partial.c_str());
  if (ok) sync_directory(dir);
  return ok;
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
    error = std::string("is ") + kind_of(st.st_mode) + ", not a return file";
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
  p.ui.last_message = -1;
  screen::clear_window(p.ui, 0, 24, 1, 24, 80);
  int read = 0;
  // A return marked for recalculation is computed as it loads.
  if (!run_checked(s, [&] { read = returns::read_return_bytes(p.forms, bytes); }, error)) return false;
  if (read != 1) {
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
  struct stat st {};
  if (::stat(target.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
    error = std::string("is ") + kind_of(st.st_mode) + "; only a regular file is replaced";
    return false;
  }
  std::vector<uint8_t> bytes;
  if (!returns::return_file_bytes(s.program->forms, bytes)) {
    error = message_line(s);
    if (error.empty()) error = "the return was not written";
    return false;
  }
  return place_file(target.parent_path().string(), target.string(), bytes, error);
}

}  // namespace ny94::tool
