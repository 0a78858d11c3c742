#include "tool/tool_args.h"

#include <string_view>

namespace ny94::tool {
namespace {

ToolArgs usage_error(std::string why) {
  ToolArgs args;
  args.error = std::move(why);
  return args;
}

}  // namespace

const char* tool_usage() {
  return "usage: ny94tool COMMAND ...\n"
         "commands:\n"
         "  calc FILE.NY4 [--save OUT.NY4]  recalculate the return and print it as JSON\n"
         "  dump FILE.NY4                   print the return as JSON as it was saved\n"
         "  check FILE.NY4                  list every problem of the return file\n"
         "  audit FILE.NY4 [--json]         the audit report of the return (exit 1 when it reports)\n"
         "  version                         print the program's version label\n";
}

ToolArgs parse_tool_args(int argc, const char* const* argv) {
  if (argc < 2) return usage_error("no command given");
  const std::string_view name = argv[1];
  ToolArgs args;
  if (name == "version") {
    if (argc != 2) return usage_error("version takes no arguments");
    args.command = Command::kVersion;
    return args;
  }
  if (name == "calc") {
    args.command = Command::kCalc;
  } else if (name == "dump") {
    args.command = Command::kDump;
  } else if (name == "check") {
    args.command = Command::kCheck;
  } else if (name == "audit") {
    args.command = Command::kAudit;
  } else {
    return usage_error("unknown command '" + std::string(name) + "'");
  }
  for (int i = 2; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--save" && args.command == Command::kCalc) {
      if (i + 1 >= argc) return usage_error("--save needs a file name");
      if (!args.save.empty()) return usage_error("--save given twice");
      args.save = argv[++i];
      if (args.save.empty()) return usage_error("--save needs a file name");
    } else if (arg == "--json" && args.command == Command::kAudit) {
      args.json = true;
    } else if (arg.size() > 1 && arg[0] == '-') {
      return usage_error("unknown option '" + std::string(arg) + "'");
    } else if (args.file.empty() && !arg.empty()) {
      args.file = arg;
    } else {
      return usage_error("one return file only");
    }
  }
  if (args.file.empty()) return usage_error(std::string(name) + " needs a return file");
  return args;
}

}  // namespace ny94::tool
