// The directory of return files: the table of the files in a directory with
// their DOS dates (read once and reused while nothing may have changed the
// files), and the return picker that lists them in the pick list with their
// dates, times and descriptions and lets the preparer mark returns or list
// another drive and path.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace ny94::model {
struct Session;
}

namespace ny94::returns {

constexpr int kMaxListedReturns = 500;
constexpr char kCheckMark = static_cast<char>(251);

// Picker modes: which files are listed, for what, and whether several may be
// marked.
constexpr char kPickLoad = 'C';
constexpr char kPickDelete = 'D';
constexpr char kPickCopy = 'O';
constexpr char kPickRestore = 'R';
constexpr char kPickPrint = 'P';
constexpr char kPickFederal = 'M';

// Picker results besides the Esc code 27.
constexpr int kPickDone = 1;
constexpr int kPickNothingListed = 0;

// Reads the files dir + "*" + ext into f.directory (sorted by the listing
// sort option) unless the listing in hand is still good; shows message 13
// when there are none, 26 when the table is full, 10 after a drive error.
// Returns the entry count.
int read_return_directory(model::Session& f, std::string_view dir, std::string_view ext);

// Lists dir + "*" + ext in the pick list.  `dir` may be changed with F3;
// when the new drive/path lists nothing the one the picker started with is
// put back.  1: done, `marks` holds one character per directory entry (the
// check mark for a chosen entry, blank otherwise; possibly none marked);
// 0: nothing listed; 27: cancelled.
int pick_return(model::Session& f, int mode, std::string& dir, std::string_view ext, std::string& marks);

// The return description from a return file's header record; blank when
// the file cannot be read or does not begin with one.
std::string return_description(model::Session& f, std::string_view path);

// DOS date and time as the listing shows them: "MM-DD-YY" and "HH:MM".
std::string listing_date(uint16_t dos_date);
std::string listing_time(uint16_t dos_time);

// A return name as typed: up to 8 characters a DOS file name may hold
// (letters, digits and the punctuation DOS allows; no separators, dots,
// wildcards or inner blanks), trailing blanks ignored.
bool valid_return_name(std::string_view name);
// The same check for a name about to become a path: 1 good, 0 after
// message 6.
int check_return_name(model::Session& f, std::string_view name);

}  // namespace ny94::returns
