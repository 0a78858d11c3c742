#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "model/consistency_check.h"
#include "recalc/recalc.h"
#include "tool/federal_commands.h"
#include "tool/file_bookkeeping.h"
#include "tool/tool_build.h"
#include "tool/tool_explain.h"
#include "tool/tool_set.h"
#include "tool/batch.h"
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

int problem(const std::string& file, const std::string& what) { return report_problem(file, what); }

int show_return(const ToolArgs& args, const char* argv0) {
  ToolSession session;
  std::string error;
  std::vector<uint8_t> bytes;
  if (!start_session(session, argv0, error)) return problem(args.file, error);
  if (!read_host_file(args.file, bytes, error) || !load_return_bytes(session, args.file, bytes, error)) {
    return problem(args.file, error);
  }
  model::Session& forms = session.program->forms;
  // The JSON tells the date and copy positions of the file it shows: the
  // one read, or the one saved.
  bool from_file = args.command == Command::kDump;
  if (args.command == Command::kCalc) {
    if (!run_checked(session, [&] { recalc::recalc_all(forms); }, error)) return problem(args.file, error);
  }
  FileBookkeeping file;
  if (!args.save.empty()) {
    if (!save_return_file(session, args.save, error, &file)) return problem(args.save, error);
    from_file = true;
  } else if (from_file) {
    if (!form_shapes(session, error)) return problem(args.file, error);
    file = bookkeeping_of(bytes, session.shapes);
  }
  if (!write_return_json(stdout, forms, from_file ? &file : nullptr)) {
    const int reason = errno;
    const std::string message = message_line(session);
    return problem(args.file, message.empty() ? std::string("cannot write the output: ") + std::strerror(reason) : message);
  }
  return std::fflush(stdout) == 0 ? kExitOk : kExitProblems;
}

int batch(const ToolArgs& args, const char* argv0) {
  const BatchCommand* command = find_batch_command(args.name);
  if (!command) return kExitUsage;
  BatchOptions options;
  options.files = args.files;
  options.dir = args.dir;
  options.summary = args.summary;
  options.jobs = args.jobs;
  options.argv0 = argv0;
  return run_batch(*command, options);
}

int run_command(int argc, const char* const* argv, const char* build_date) {
  if (argc > 1 && std::string(argv[1]) == "print") return print_command(argc, argv);
  if (argc > 1 && std::string(argv[1]) == "build") return build_command(argc, argv);
  if (argc > 1 && std::string(argv[1]) == "set") return set_command(argc, argv);
  if (argc > 1 && std::string(argv[1]) == "explain") return explain_command(argc, argv);
  if (argc > 1 && is_federal_command(argv[1])) return run_federal_command(argc, argv);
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
      if (args.batch) return batch(args, argv0);
      return check_return_file(args.file, argv0);
    case Command::kAudit:
      if (args.batch) return batch(args, argv0);
      return audit_return_file(args.file, args.json, argv0);
    case Command::kCalc:
    case Command::kDump:
      if (args.batch) return batch(args, argv0);
      return show_return(args, argv0);
  }
  return kExitUsage;
}

}  // namespace

int run_tool(int argc, const char* const* argv, const char* build_date) {
  const bool output_closed = open_closed_standard_descriptors();
  // Only print and federal write no result to standard output.
  const std::string command = argc > 1 ? argv[1] : "";
  if (output_closed && command != "print" && command != "federal") {
    std::fprintf(stderr, "ny94tool: standard output is closed: the result cannot be shown\n");
    return kExitProblems;
  }
  // Each command reports a failed consistency check with its file; this is
  // the net under the rest (printing), so that none ends the process.
  try {
    return checked_output(run_command(argc, argv, build_date));
  } catch (const model::ConsistencyCheck& check) {
    std::fprintf(stderr, "ny94tool: %s\n", check.one_line().c_str());
    return kExitProblems;
  }
}

}  // namespace ny94::tool
