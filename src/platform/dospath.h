// DOS path text on its own, without touching the host: splitting a path into
// drive and components, 8.3 names and the wildcard rule of find first.
#pragma once
#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

namespace ny94::platform {

struct DosPath {
  int drive = -1;         // 0 = A:, -1 = the current drive
  bool absolute = false;  // starts at the root of its drive
  std::vector<std::string> components;  // as written; "." and ".." kept
};

// "C:\TAX\X.NY4", "b:x", "..\DATA", "/tmp/x" ("/" separates as well).
DosPath parse_dos_path(std::string_view text);

// Drive number of a letter of either case, -1 for anything else.
int drive_of_letter(char letter);

std::string dos_upper(std::string_view text);
bool dos_equal(std::string_view a, std::string_view b);  // ignoring case

// True for a name DOS could hold: 1 to 8 name characters, optionally a dot
// and 1 to 3 extension characters, none of them blanks, wildcards or the
// characters DOS reserves.  Lower-case letters count (DOS shows them upper).
bool dos_name_valid(std::string_view name);

// The find-first rule: name and extension are matched as separate fixed
// fields; "*" fills the rest of its field with "?", and "?" also matches the
// padding after a short name ("A?.TXT" finds "A.TXT").  Case is ignored.
bool dos_wildcard_match(std::string_view pattern, std::string_view name);

// File time as DOS packs it, from a host time in local time.  Times before
// 1980 (which DOS cannot hold) become 1 January 1980, 00:00.
struct DosStamp {
  uint16_t date = 0;
  uint16_t time = 0;
};
DosStamp dos_stamp(std::time_t host_time);

}  // namespace ny94::platform
