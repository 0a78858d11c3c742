#include "platform/safe_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/file_sync.h"

namespace ny94::platform {
namespace {

std::string system_error(const char* what, int err) { return std::string(what) + ": " + std::strerror(err); }

std::string directory_of(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Gives the unnamed file `fd` the name `path`; fails when the name exists.
bool link_unnamed(int fd, const std::string& path) {
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
  // Without /proc the descriptor itself is linked (which takes privileges).
  return errno != EEXIST && ::linkat(fd, "", AT_FDCWD, path.c_str(), AT_EMPTY_PATH) == 0;
}

std::string temporary_name(const std::string& dir) {
  char stem[40];
  std::snprintf(stem, sizeof stem, "/NY94T%X.$$$", static_cast<unsigned>(::getpid()));
  return (dir == "/" ? std::string() : dir) + stem;
}

}  // namespace

const char* file_kind(mode_t mode) {
  if (S_ISDIR(mode)) return "a directory";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

std::string unwritable_target(const std::string& host_path) {
  struct stat st {};
  if (::stat(host_path.c_str(), &st) != 0 || S_ISREG(st.st_mode)) return {};
  return std::string("is ") + file_kind(st.st_mode) + "; only a regular file is replaced";
}

void remove_stale_temporaries(const std::string& dir) {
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

SafeFile::~SafeFile() { abandon(); }

bool SafeFile::open(const std::string& host_target, std::string& error, mode_t mode) {
  abandon();
  if (host_target.empty() || host_target.back() == '/') {
    error = "cannot name the file";
    return false;
  }
  if (std::string why = unwritable_target(host_target); !why.empty()) {
    error = why;
    return false;
  }
  target_ = host_target;
  dir_ = directory_of(host_target);
  struct stat old {};
  keep_mode_ = ::stat(host_target.c_str(), &old) == 0;
  old_mode_ = old.st_mode & 07777;
  remove_stale_temporaries(dir_);
  unnamed_ = true;
  fd_ = ::open(dir_.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
  if (fd_ < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
    // A file system without unnamed files: a named one, removed on failure.
    unnamed_ = false;
    temp_ = temporary_name(dir_);
    fd_ = ::open(temp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd_ < 0) temp_.clear();
  }
  if (fd_ < 0) {
    error = system_error("cannot create the file", errno);
    return false;
  }
  if (keep_mode_) ::fchmod(fd_, old_mode_);
  write_errno_ = 0;
  return true;
}

std::FILE* SafeFile::stream() {
  if (!stream_ && fd_ >= 0) stream_ = ::fdopen(fd_, "wb");
  return stream_;
}

bool SafeFile::write(std::span<const uint8_t> bytes) {
  if (fd_ < 0 || write_errno_ != 0) return false;
  if (stream_ && std::fflush(stream_) != 0) {
    write_errno_ = errno ? errno : EIO;
    return false;
  }
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      write_errno_ = n < 0 ? errno : ENOSPC;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

bool SafeFile::write(std::string_view bytes) {
  return write(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

bool SafeFile::commit(std::string& error) {
  if (fd_ < 0) {
    error = "cannot create the file";
    return false;
  }
  errno = 0;
  if (write_errno_ == 0 && stream_ && (std::fflush(stream_) != 0 || std::ferror(stream_)))
    write_errno_ = errno ? errno : EIO;
  if (write_errno_ == 0 && sync && ::fsync(fd_) != 0) write_errno_ = errno;
  if (write_errno_ != 0) {
    error = system_error("cannot write the file", write_errno_);
    abandon();
    return false;
  }
  bool ok = true;
  if (unnamed_ && link_unnamed(fd_, target_)) {
    // There was no file to replace: the new one is in place, whole.
    unnamed_ = false;
  } else {
    if (unnamed_) {
      temp_ = temporary_name(dir_);
      if (!link_unnamed(fd_, temp_)) {
        error = system_error("cannot name the file", errno);
        temp_.clear();
        ok = false;
      }
    }
    if (ok && ::rename(temp_.c_str(), target_.c_str()) != 0) {
      error = system_error("cannot rename the written file", errno);
      ok = false;
    }
    if (ok) temp_.clear();
  }
  if (!ok) {
    abandon();
    return false;
  }
  if (stream_) {
    std::fclose(stream_);
  } else {
    ::close(fd_);
  }
  stream_ = nullptr;
  fd_ = -1;
  if (sync) sync_directory_of(target_);
  return true;
}

void SafeFile::abandon() {
  if (stream_) {
    std::fclose(stream_);
  } else if (fd_ >= 0) {
    ::close(fd_);
  }
  stream_ = nullptr;
  fd_ = -1;
  // Only the temporary this object made is ever removed.
  if (!temp_.empty()) ::unlink(temp_.c_str());
  temp_.clear();
}

bool replace_file(const std::string& host_target, std::string_view bytes, std::string& error, mode_t mode) {
  SafeFile file;
  if (!file.open(host_target, error, mode)) return false;
  file.write(bytes);
  return file.commit(error);
}

}  // namespace ny94::platform
