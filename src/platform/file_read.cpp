#include "platform/file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/safe_file.h"

namespace ny94::platform {

bool read_regular_file(const std::string& host_path, size_t max_size, const char* what, std::string& bytes,
                       std::string& error) {
  bytes.clear();
  const int fd = ::open(host_path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    error = std::string("cannot be read: ") + std::strerror(errno);
    return false;
  }
  struct stat st {};
  bool ok = ::fstat(fd, &st) == 0;
  if (!ok) {
    error = std::string("cannot be read: ") + std::strerror(errno);
  } else if (!S_ISREG(st.st_mode)) {
    error = std::string("is ") + file_kind(st.st_mode) + ", not " + what;
    ok = false;
  } else if (static_cast<uint64_t>(st.st_size) > max_size) {
    error = std::string("is too large to be ") + what;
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
        error = std::string("cannot be read: ") + std::strerror(errno);
        ok = false;
        break;
      }
      if (n == 0) break;
      done += static_cast<size_t>(n);
      if (done > max_size) {
        error = std::string("is too large to be ") + what;
        ok = false;
        break;
      }
    }
    bytes.resize(done);
  }
  ::close(fd);
  return ok;
}

bool size_within(std::FILE* file, size_t max_size) {
  struct stat st {};
  return file && ::fstat(::fileno(file), &st) == 0 && static_cast<uint64_t>(st.st_size) <= max_size;
}

bool read_stream(std::FILE* file, size_t max_size, std::string& bytes) {
  bytes.clear();
  if (!size_within(file, max_size)) return false;
  char block[8192];
  for (size_t n; (n = std::fread(block, 1, sizeof block, file)) > 0;) {
    bytes.append(block, n);
    if (bytes.size() > max_size) break;
  }
  if (bytes.size() > max_size || std::ferror(file)) {
    bytes.clear();
    return false;
  }
  return true;
}

}  // namespace ny94::platform
