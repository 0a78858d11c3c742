#include <cstdio>
#include <string>

#include "recalc/recalc.h"
#include "tool/return_json.h"
#include "tool/tool.h"
#include "tool/tool_args.h"
#include "tool/tool_audit.h"
#include "tool/tool_check.h"
#include "tool/tool_files.h"
#include "tool/tool_print.h"
#include "tool/tool_session.h"
#include "shell/program.h"

namespace ny94::tool {
namespace {

int problem(const std::string& file, const std::string& what) {
  std::fprintf(stderr, "ny94tool: %s: %s\n", file.c_str(), what.c_str());
  return kExitProblems;
}

int show_return(const ToolArgs& args, const char* argv0) {
  ToolSession session;
  std::string error;
  if (!start_session(session, argv0, error)) return problem(args.file, error);
  if (!load_return_file(session, args.file, error)) return problem(args.file, error);
  model::Session& forms = session.program->forms;
  if (args.command == Command::kCalc) {
    recalc::recalc_all(forms);
    if (!args.save.empty() && !save_return_file(session, args.save, error)) return problem(args.save, error);
  }
  const std::string json = return_json(forms);
  if (json.empty()) return problem(args.file, message_line(session));
  std::fputs(json.c_str(), stdout);
  return std::fflush(stdout) == 0 ? kExitOk : kExitProblems;
}

}  // namespace

int run_tool(int argc, const char* const* argv, const char* build_date) {
  if (argc > 1 && std::string(argv[1]) == "print") return print_command(argc, argv);
  const ToolArgs args = parse_tool_args(argc, argv);
  const char* argv0 = argc > 0 ? argv[0] : nullptr;
  switch (args.command) {
    case Command::kUsage:
      std::fprintf(stderr, "ny94tool: %s\n%s", args.error.c_str(), tool_usage());
      return kExitUsage;
    case Command::kVersion:
      std::printf("%s\n", shell::version_label(build_date).c_str());
      return kExitOk;
    case Command::kCheck:
      return check_return_file(args.file, argv0);
    case Command::kAudit:
      return audit_return_file(args.file, args.json, argv0);
    case Command::kCalc:
    case Command::kDump:
      return show_return(args, argv0);
  }
  return kExitUsage;
}

}  // namespace ny94::tool
