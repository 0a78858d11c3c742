// The command line of ny94tool.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace ny94::tool {

enum class Command { kUsage, kVersion, kCalc, kDump, kCheck, kAudit };

struct ToolArgs {
  Command command = Command::kUsage;
  std::string name;                // the command as typed
  std::string file;                // host path of the return file (the first one)
  std::vector<std::string> files;  // every return file named
  std::string save;                // host path to write the recomputed return to; empty = none
  bool json = false;               // audit: the messages as JSON
  // Batch mode: several files, --dir, --summary or --jobs.
  bool batch = false;
  std::string dir;                 // --dir DIR
  bool summary = false;            // --summary
  int jobs = 0;                    // --jobs N; 0 = one per core
  std::string error;               // why the line was not understood (kUsage)
};

ToolArgs parse_tool_args(int argc, const char* const* argv);
// --jobs N: false unless N is a number of threads from 1 to 1024.
bool parse_jobs(std::string_view value, int& jobs);
constexpr const char* kJobsUsage = "--jobs needs a number of threads from 1 to 1024";
// The usage text, one command a line.
const char* tool_usage();

}  // namespace ny94::tool
