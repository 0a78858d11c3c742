// Return files NAME.NY4: writing the return in memory as records, the safe
// replace that keeps the previous file until the new one is complete (with
// the optional ".BNY" backup), the save dialog, and the reader that rebuilds
// the return copy by copy.  check_return_bytes looks at a file's bytes
// without touching any return, for the command-line checker.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace ny94::model {
struct Session;
}

namespace ny94::returns {

// Record types.
constexpr char kRecordHeader = 'H';
constexpr char kRecordCopy = 'F';
constexpr char kRecordField = 'D';
constexpr char kRecordFee = 'A';
constexpr char kRecordPosting = 'S';
constexpr char kRecordLetter = 'I';
constexpr char kRecordStatement = 'B';

constexpr int kHeaderRecordLength = 41;
constexpr int kCopyRecordLength = 41;
constexpr int kFieldRecordBase = 7;     // length, type, field index, type byte, flag byte
constexpr int kBlockRecordLength = 3;   // "A", "S", "I", "B": length and type only
constexpr int kMaxRecordBody = 256;     // bytes after the length field
constexpr int kFeeBlockSize = 4;

// Knobs only the benchmark turns: skipping the fsync calls measures the
// program, not the disk.
struct ReturnFileTuning {
  bool sync = true;
};

// The whole return as the bytes of a return file, every copy brought into
// memory in turn.  1 built, 0 failed with its message shown.
int return_file_bytes(model::Session& f, std::vector<uint8_t>& out);
// Writes the whole return to the file (created or truncated).  1 written,
// 0 failed with its message shown.
int write_return(model::Session& f, const std::string& dos_path, const ReturnFileTuning& tuning = {});

// Saves as dir + name + ".NY4" through name + ".$$$", asking on page 5 of
// the menu screens when the file exists (answer "1" keeps the old one as
// name + ".BNY").  1 saved, 0 cancelled or failed (message shown).  Any
// failure leaves the previous ".NY4" as it was.
int save_return(model::Session& f, const std::string& dir, const std::string& name,
                const ReturnFileTuning& tuning = {});

// Moves the finished file `t` over the return file `p`, the old file first
// becoming the backup `k` when asked.  The return file exists under its
// name at every moment unless the backup had to be made by renaming, and
// then it is put back on failure.  1 done, 0 failed (no message).
int replace_file(model::Session& f, const std::string& p, const std::string& t, const std::string& k, bool backup,
                 const ReturnFileTuning& tuning = {});

// The save screen (page 4 of the menu screens).  1 saved, 0 cancelled or
// failed.  Saving under another name marks the return directory for
// re-reading.
int save_dialog(model::Session& f);

// Reads dir + name + ".NY4" into the cleared return in memory (recalculated
// when the file asks for it).  1 loaded, 0 failed with message 10, 19 or
// 28 shown; after a failure the copy list is marked empty.
int read_return(model::Session& f, const std::string& dir, const std::string& name);

// The same for a file's bytes, read by the caller.
int read_return_bytes(model::Session& f, const std::vector<uint8_t>& bytes);
// No return this program can hold comes near this size (151 copies of 256
// fields of the widest text); anything larger is not a return file.
constexpr size_t kMaxReturnFileSize = 8u * 1024 * 1024;

// Picks a return of the data directory and reads it.  1 loaded, 27
// cancelled or failed.
int load_return(model::Session& f);

// Field layout of a form as the checker needs it: type byte and width.
struct FieldShape {
  uint8_t type = 0;
  uint8_t width = 0;
};
using FormShapes = std::vector<std::vector<FieldShape>>;   // by form number 0 .. 26

// What stops a file from loading: where its record starts and why.
struct ReturnFileProblem {
  size_t offset = 0;
  std::string text;
};

struct ReturnFileCheck {
  bool loadable = false;           // read_return would accept the file
  bool recalculate = false;        // the header asks for recalculation
  std::string date;                // header date and time as stored
  std::string time;
  std::string description;
  int copies = 0;                  // "F" records
  std::vector<ReturnFileProblem> problems;   // the first one ends the walk
};

// Checks a return file's bytes against the forms' field layouts by the
// reader's own rules, for the command-line checker.  Pure: reads no file
// and touches no return.
ReturnFileCheck check_return_bytes(const std::vector<uint8_t>& bytes, const FormShapes& forms);

}  // namespace ny94::returns
