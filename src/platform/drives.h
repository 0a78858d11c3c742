// DOS drives on a Linux host: drive letters map to host directories, like the
// mounts of a DOS emulator.  DOS paths ("C:\HOME\ANN\NY94\VO94.S94", "B:X",
// "VO94.OPT") resolve component by component without regard to case; new
// files are created in upper case.  An unmapped drive is "not ready": the
// call fails and the critical error code is recorded, never a prompt.
#pragma once
#include <array>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host_lookup.h"

namespace ny94::platform {

// Critical error codes (low 4 bits of the DOS device error code).
constexpr uint8_t kNoCriticalError = 255;
constexpr uint8_t kErrWriteProtect = 0;
constexpr uint8_t kErrDriveNotReady = 2;
constexpr uint8_t kErrGeneralFailure = 12;

// One directory entry found by find first / find next.
struct FindData {
  std::string name;        // 8.3 name as DOS shows it, upper case
  uint8_t attributes = 0;  // 10h directory, 20h archive
  uint16_t dos_time = 0;   // hours << 11 | minutes << 5 | seconds / 2
  uint16_t dos_date = 0;   // (year - 1980) << 9 | month << 5 | day
  uint32_t size = 0;
  // search state
  std::string host_dir;
  std::string pattern;
  uint8_t wanted_attributes = 0;
  size_t next = 0;
  std::vector<std::string> entries;  // host names that match, in listing order
};

constexpr uint8_t kAttrDirectory = 0x10;
constexpr uint8_t kAttrArchive = 0x20;

class Drives {
 public:
  // Mapping text "C=/;A=/srv/floppy" (letters either case).  Without a
  // mapping for C:, C: is the host root.  Every drive starts at its root,
  // except that C: starts at the host's working directory when its mount
  // holds it, so that relative names mean what they meant to the shell.
  explicit Drives(std::string_view mapping = "");
  // Reads NY94_DRIVES; malformed entries are skipped with a warning on stderr.
  static Drives from_environment();

  // Host directory of drive (0 = A:), empty when unmapped.
  const std::string& mount(int drive) const;
  bool mapped(int drive) const { return drive >= 0 && drive < 26 && !mounts_[drive].empty(); }

  int current_drive() const { return current_drive_; }
  // 1 done, 0 failed (unmapped drive: critical error recorded).
  int select_drive(int drive);
  // "C:\WORK\NY94" style; "C:\" at the root.
  std::string current_directory(int drive) const;
  int change_directory(std::string_view dos_path);

  // The DOS path of a host path, through the mount that holds it (longest
  // mount first); empty when no mount holds it.
  std::string dos_path_of(std::string_view host_path) const;
  // The same, for a path that is known to be where the program is: the
  // directories on the way are remembered as the ones their DOS names mean,
  // so that they are not looked for by name.
  std::string dos_path_of_known(std::string_view host_path);
  // The host path a DOS path names.  For an existing entry every component
  // is matched without regard to case; a missing last component is spelled
  // in upper case (so creating it makes an upper-case name).  Empty when the
  // drive is unmapped (critical error recorded) or a directory is missing.
  std::string resolve(std::string_view dos_path);

  // fopen with a DOS path; null on failure (critical error recorded for an
  // unmapped drive).
  std::FILE* open(std::string_view dos_path, const char* mode);
  // A new work file ("w+b") that only its owner can read: the temp work
  // file holds the client's figures.
  std::FILE* create_private(std::string_view dos_path);
  // Files of the program's own making (its options, a federal module's),
  // which it and its installer always name in upper case, are read and
  // written by the path as spelled below the directories found before: a
  // missing one costs one look at the disk, and no directory is listed.
  // The host path ("" when the drive is unmapped), and the file opened for
  // reading (null when it is missing or is not a regular file).
  std::string as_spelled(std::string_view dos_path) const;
  std::FILE* open_as_spelled(std::string_view dos_path) const;
  bool exists(std::string_view dos_path);
  bool is_directory(std::string_view dos_path);
  int remove(std::string_view dos_path);                          // 1 / 0
  int rename(std::string_view from, std::string_view to);         // 1 / 0
  int make_directory(std::string_view dos_path);                  // 1 / 0

  // Find first / next with a DOS wildcard pattern ("C:\TAX\*.NY4").
  int find_first(std::string_view dos_pattern, uint8_t attributes, FindData& data);
  int find_next(FindData& data);

  // Free and total bytes of a drive letter (either case), as DOS reports
  // them (at most 2,147,418,112); -1 on error.
  int64_t free_space(char letter);
  int64_t total_space(char letter);

  uint8_t last_critical_error = kNoCriticalError;

 private:
  // A DOS path made concrete: its drive, the host spelling of each component
  // below the mount, and the host path.
  struct Located {
    int drive = 0;
    std::vector<std::string> components;
    std::string host;
  };
  std::optional<Located> locate(std::string_view dos_path);
  // The drive and the absolute components a DOS path names, found without
  // looking at the disk; the drive is -1 for a path that names none.
  struct Absolute {
    int drive = -1;
    std::vector<std::string> names;
  };
  Absolute absolute(std::string_view dos_path) const;
  // The drive and the host spelling of the components below its mount of a
  // host path; the drive is -1 when no mount holds it.
  struct Below {
    int drive = -1;
    std::string mount;
    std::vector<std::string> components;
  };
  Below below_mount(std::string_view host_path) const;
  static std::string dos_text(const Below& below);
  // Files opened for reading by this object, by drive and upper-case
  // absolute DOS path: opening one again goes straight to its host path
  // and only falls back to matching component by component when that
  // fails.  The program opens its screen and temp files many times a
  // second; each match costs a look at every directory on the way.
  struct Opened {
    std::string key;
    std::string host;
  };
  static std::string opened_key(const Absolute& path);
  std::FILE* reopen(const std::string& key, const char* host_mode);
  void remember_opened(std::string key, std::string host);
  void forget_opened() { opened_.clear(); }
  std::vector<Opened> opened_;
  HostLookup lookup_;
  // Mapped and its mount directory there; records "not ready" otherwise.
  bool ready(int drive);

  std::array<std::string, 26> mounts_{};
  // Per drive, the host spelling of the components below the mount joined by
  // backslashes: "" = root, "work\\ny94".
  std::array<std::string, 26> current_dirs_{};
  int current_drive_ = 2;
};

}  // namespace ny94::platform
