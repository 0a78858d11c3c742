// Batch mode: one command over many return files, one JSON object a line
// per file (JSON Lines), in the order the files were named.
//
// A batch command is a function from one return file, loaded into the
// program of the thread that runs it, to the members of its line.  To add
// one (say `audit`), write in a file of its own
//
//   bool audit_line(BatchItem& item, std::string& out);
//
// which appends its members after the line's "file" member, each starting
// with ", ", and returns false when the return fails the command; declare it
// in batch_lines.h and add its line to the table in batch_commands.cpp:
//
//   {"audit", audit_line, BatchInput::kLoaded},
//
// The driver does the rest: it reads each file (refusing what is not a
// regular file), loads it unless the command takes the bytes alone, reports
// a file that cannot be read or loaded on a line of its own
// ({"file": ..., "error": ...}) and goes on, runs the files on --jobs
// threads, each with a program of its own, and ends with exit code 1 when
// any file failed.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace ny94::tool {

struct ToolSession;
struct BatchOptions;

struct BatchItem {
  ToolSession& session;             // the thread's own program, the return loaded into it
  const std::string& file;          // the host path as named
  const std::vector<uint8_t>& bytes;  // the file's bytes
  bool summary = false;             // --summary: the main results only
  const BatchOptions* options = nullptr;  // the rest of the command line
};

using BatchFunction = bool (*)(BatchItem& item, std::string& out);

enum class BatchInput { kLoaded, kBytes };

struct BatchCommand {
  std::string_view name;
  BatchFunction run;
  BatchInput input;
};

// The command of that name; null when it has no batch form.
const BatchCommand* find_batch_command(std::string_view name);

struct BatchOptions {
  std::vector<std::string> files;  // named on the command line
  std::string dir;                 // --dir: every NAME.NY4 in it as well; empty = none
  bool summary = false;
  int jobs = 0;                    // 0 = one per core
  // print: the directory of the PDF files, the print mode and choice.
  std::string pdf_dir;
  char print_mode = 0;             // 0 = as the options say
  char print_choice = '1';
  const char* argv0 = nullptr;
  std::FILE* out = stdout;         // where the lines go
};

// Runs the batch, writing its lines to `options.out`; the exit code.
int run_batch(const BatchCommand& command, const BatchOptions& options);

}  // namespace ny94::tool
