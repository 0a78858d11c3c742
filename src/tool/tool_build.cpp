#include "tool/tool_build.h"

#include <string>
#include <vector>

#include "returns/return_file.h"
#include "tool/file_bookkeeping.h"
#include "tool/return_build.h"
#include "tool/tool.h"
#include "tool/tool_args.h"
#include "tool/tool_files.h"
#include "tool/tool_session.h"

namespace ny94::tool {

int build_command(int argc, const char* const* argv) {
  if (argc != 4 || argv[2][0] == '\0' || argv[3][0] == '\0') {
    return report_usage("build takes IN.json and OUT.NY4", tool_usage());
  }
  const std::string in = argv[2];
  const std::string out = argv[3];
  std::vector<uint8_t> input;
  std::string error;
  if (!read_host_file(in, input, error)) return report_problem(in, error);
  ToolSession session;
  if (!start_session(session, argv[0], error) || !form_shapes(session, error)) return report_problem(in, error);
  BuiltReturn built;
  if (!build_return(std::string(input.begin(), input.end()), session.shapes, built, error)) {
    return report_problem(in, error);
  }
  // The program's own reader takes the return in, and its writer gives the
  // file: whatever either refuses is refused here too.
  if (!load_return_bytes(session, out, built.bytes, error)) return report_problem(in, error);
  std::vector<uint8_t> bytes;
  if (!returns::return_file_bytes(session.program->forms, bytes)) {
    return report_problem(out, message_line(session).empty() ? "the return was not written" : message_line(session));
  }
  apply_bookkeeping(bytes, session.shapes, built.file);
  if (!save_file_bytes(out, bytes, error)) return report_problem(out, error);
  return kExitOk;
}

}  // namespace ny94::tool
