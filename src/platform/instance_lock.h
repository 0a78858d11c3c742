// Knowing whether another run of the program uses the same program
// directory: every run holds a shared lock on the directory for its whole
// life, and the system drops it when the process ends however it ends.
// The temporary files a run leaves only when it is killed (the temp work
// file, the options file being written, a return being saved) may be
// removed when no other run holds the lock.
#pragma once
#include <string>

namespace ny94::platform {

class InstanceLock {
 public:
  InstanceLock() = default;
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  // Takes the lock on the host directory.  True when no other run held it
  // (their leftovers are then stale); the lock is shared from then on.
  bool take(const std::string& host_dir);

 private:
  int fd_ = -1;
};

}  // namespace ny94::platform
