#include "platform/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace ny94::platform {

InstanceLock::~InstanceLock() {
  if (fd_ >= 0) ::close(fd_);
}

bool InstanceLock::take(const std::string& host_dir) {
  if (fd_ >= 0) ::close(fd_);
  fd_ = ::open(host_dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd_ < 0) return false;
  const bool alone = ::flock(fd_, LOCK_EX | LOCK_NB) == 0;
  ::flock(fd_, LOCK_SH | LOCK_NB);   // an exclusive lock becomes shared; a shared one is joined
  return alone;
}

}  // namespace ny94::platform
