// The command line of ny94tool.
#pragma once
#include <string>

namespace ny94::tool {

enum class Command { kUsage, kVersion, kCalc, kDump, kCheck, kAudit };

struct ToolArgs {
  Command command = Command::kUsage;
  std::string file;   // host path of the return file
  std::string save;   // host path to write the recomputed return to; empty = none
  bool json = false;  // audit: the messages as JSON
  std::string error;  // why the line was not understood (kUsage)
};

ToolArgs parse_tool_args(int argc, const char* const* argv);
// The usage text, one command a line.
const char* tool_usage();

}  // namespace ny94::tool
