#include "platform/exec.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace ny94::platform {

namespace {

// The companion gets the terminal and nothing else of ours: every
// descriptor above the standard three closes when it starts (and stays
// usable here should the start fail).
void close_descriptors_on_exec() {
  DIR* dir = ::opendir("/proc/self/fd");
  if (!dir) return;
  const int own = ::dirfd(dir);
  while (const dirent* entry = ::readdir(dir)) {
    char* end = nullptr;
    const long fd = std::strtol(entry->d_name, &end, 10);
    if (end == entry->d_name || *end != '\0' || fd <= 2 || fd == own) continue;
    const int flags = ::fcntl(static_cast<int>(fd), F_GETFD);
    if (flags >= 0) ::fcntl(static_cast<int>(fd), F_SETFD, flags | FD_CLOEXEC);
  }
  ::closedir(dir);
}

}  // namespace

ExecError exec_replace(const std::string& host_path) {
  close_descriptors_on_exec();
  // The companion starts with no arguments, as a DOS overlay would.
  char* const argv[] = {const_cast<char*>(host_path.c_str()), nullptr};
  ::execv(host_path.c_str(), argv);
  return (errno == ENOMEM || errno == E2BIG) ? ExecError::kNoMemory : ExecError::kNotFound;
}

}  // namespace ny94::platform
