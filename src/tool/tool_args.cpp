#include "tool/tool_args.h"

#include <charconv>
#include <string_view>

namespace ny94::tool {
namespace {

constexpr int kMaxJobs = 1024;

ToolArgs usage_error(std::string why) {
  ToolArgs args;
  args.error = std::move(why);
  return args;
}

}  // namespace

bool parse_jobs(std::string_view value, int& jobs) {
  int n = 0;
  const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
  if (ec != std::errc() || end != value.data() + value.size() || n < 1 || n > kMaxJobs) return false;
  jobs = n;
  return true;
}

const char* tool_usage() {
  return "usage: ny94tool COMMAND ...\n"
         "commands:\n"
         "  calc FILE.NY4 [--save OUT.NY4]  recalculate the return and print it as JSON\n"
         "  dump FILE.NY4                   print the return as JSON as it was saved\n"
         "  build IN.json OUT.NY4           write a return file from the JSON dump prints\n"
         "  set FILE.NY4 FORM[#COPY].NAME=VALUE... [--save OUT.NY4] [--override]\n"
         "                                  type values into named lines as form entry takes\n"
         "                                  them, recalculate and print the return as JSON\n"
         "  explain FILE.NY4 FORM[#COPY].NAME [--json] [--depth N]\n"
         "                                  how a line's amount is computed, from which lines\n"
         "  check FILE.NY4                  list every problem of the return file\n"
         "  audit FILE.NY4 [--json]         the audit report of the return (exit 1 when it reports)\n"
         "  print FILE.NY4 (--pdf OUT.pdf | --ldt OUT.LDT) [--mode M] [--choice C]\n"
         "                                  print the return into a PDF or as printer bytes\n"
         "  federal IN.json OUT.R94         write a federal return file from federal figures\n"
         "  import RETURN.NY4 FED.R94 [--save OUT.NY4] [--form it201|it200|it203]\n"
         "                                  import a federal return file and print the return\n"
         "  version                         print the program's version label\n"
         "batch mode (calc, dump, check, audit --json): one JSON object a line per return file\n"
         "  COMMAND FILE... [--dir DIR] [--summary] [--jobs N]\n"
         "  print FILE... [--dir DIR] --pdf-dir OUT [--jobs N]  each return into OUT/NAME.pdf\n"
         "  --dir DIR   every NAME.NY4 of the directory as well\n"
         "  --summary   only the main results of each return\n"
         "  --jobs N    N threads (default one per core)\n";
}

ToolArgs parse_tool_args(int argc, const char* const* argv) {
  if (argc < 2) return usage_error("no command given");
  const std::string_view name = argv[1];
  ToolArgs args;
  args.name = name;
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
  bool jobs_given = false;
  for (int i = 2; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const bool has_value = i + 1 < argc && argv[i + 1][0] != '\0';
    if (arg == "--save" && args.command == Command::kCalc) {
      if (!has_value) return usage_error("--save needs a file name");
      if (!args.save.empty()) return usage_error("--save given twice");
      args.save = argv[++i];
    } else if (arg == "--json" && args.command == Command::kAudit) {
      args.json = true;
    } else if (arg == "--dir") {
      if (!has_value) return usage_error("--dir needs a directory");
      if (!args.dir.empty()) return usage_error("--dir given twice");
      args.dir = argv[++i];
    } else if (arg == "--summary") {
      args.summary = true;
    } else if (arg == "--jobs") {
      if (!parse_jobs(has_value ? argv[i + 1] : "", args.jobs)) return usage_error(kJobsUsage);
      jobs_given = true;
      ++i;
    } else if (arg.size() > 1 && arg[0] == '-') {
      return usage_error("unknown option '" + std::string(arg) + "'");
    } else if (arg.empty()) {
      return usage_error("an empty file name");
    } else {
      args.files.emplace_back(arg);
    }
  }
  args.batch = args.files.size() > 1 || !args.dir.empty() || args.summary || jobs_given;
  if (args.files.empty() && args.dir.empty()) return usage_error(std::string(name) + " needs a return file");
  if (args.batch && !args.save.empty()) return usage_error("--save takes one return file, not a batch");
  if (args.batch && args.command == Command::kAudit && !args.json)
    return usage_error("audit of a batch writes JSON lines: add --json");
  if (args.summary && args.command == Command::kAudit) return usage_error("audit has no --summary");
  if (!args.files.empty()) args.file = args.files.front();
  return args;
}

}  // namespace ny94::tool
