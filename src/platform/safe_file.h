// Replacing a file safely.  The new bytes go to a new file in the target's
// directory (unnamed where the file system allows, else under a temporary
// name of this process), are synced, and only then take the target's name
// by a rename; the directory is synced after it.  Until the rename the old
// file is whole, and a failure or a killed run leaves no half-written file
// under the target's name.  A target that exists and is not a regular file
// (a device, a FIFO, a directory) is refused before anything is opened.
#pragma once
#include <sys/types.h>

#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>

namespace ny94::platform {

// "a directory", "a FIFO", "a device", "a socket", "not a regular file".
const char* file_kind(mode_t mode);

// Empty when the host path may be written by a safe replace (missing, or a
// regular file); otherwise why not ("is a FIFO; only a regular file is
// replaced").
std::string unwritable_target(const std::string& host_path);

class SafeFile {
 public:
  SafeFile() = default;
  ~SafeFile();   // an uncommitted file is removed
  SafeFile(const SafeFile&) = delete;
  SafeFile& operator=(const SafeFile&) = delete;

  // Opens the new file for `host_target`.  `mode` is the new file's mode
  // when there is no old file (an old file's mode is kept).  False with
  // `error` set.
  bool open(const std::string& host_target, std::string& error, mode_t mode = 0666);
  int fd() const { return fd_; }
  // A stream on the new file (owned by this object), for writers that
  // print; null when the file is not open.
  std::FILE* stream();
  bool write(std::span<const uint8_t> bytes);
  bool write(std::string_view bytes);
  // Syncs the new file and puts it in place of the target.  False with
  // `error` set ("cannot write the file: No space left on device"); the old
  // file is then as it was and the new one removed.
  bool commit(std::string& error);
  // Removes the new file; the target is left as it was.
  void abandon();
  // The first failed write's reason (errno), 0 when all went through.
  int write_error() const { return write_errno_; }
  bool sync = true;   // fsync the file and its directory (tests of speed may turn it off)

 private:
  std::string target_, dir_, temp_;   // temp_: the named temporary, when there is one
  int fd_ = -1;
  std::FILE* stream_ = nullptr;
  bool unnamed_ = false;
  int write_errno_ = 0;
  bool keep_mode_ = false;
  mode_t old_mode_ = 0;
};

// The whole of `bytes` in place of the host file, as above.
bool replace_file(const std::string& host_target, std::string_view bytes, std::string& error, mode_t mode = 0666);

// The temporary names of this helper ("NY94T<pid>.$$$") in a directory
// whose process has ended: a run killed between naming its new file and
// the rename leaves one behind.  Removed.
void remove_stale_temporaries(const std::string& dir);

}  // namespace ny94::platform
