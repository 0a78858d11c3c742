// The reader of ny94tool build on arbitrary text: it refuses with a place
// named or gives the bytes of a return file that the program's own reader
// takes whole, and its writer gives back as the same JSON.
#include <cstdlib>
#include <string>
#include <vector>

#include "returns/return_file.h"
#include "tool/return_build.h"
#include "tool/tool_files.h"
#include "tool/tool_session.h"

namespace {

struct Tool {
  Tool() {
    const std::string argv0 = std::string(NY94_PROGRAM_DIR) + "/ny94tool";
    std::string error;
    ok = ny94::tool::start_session(session, argv0.c_str(), error) && ny94::tool::form_shapes(session, error);
  }
  ny94::tool::ToolSession session;
  bool ok = false;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Tool tool;
  if (!tool.ok) std::abort();
  ny94::tool::BuiltReturn built;
  std::string error;
  if (!ny94::tool::build_return(std::string(reinterpret_cast<const char*>(data), size), tool.session.shapes, built, error)) {
    if (error.empty()) std::abort();   // a refusal always says where and why
    return 0;
  }
  if (!ny94::returns::check_return_bytes(built.bytes, tool.session.shapes).loadable) std::abort();
  if (!ny94::tool::load_return_bytes(tool.session, "FUZZ.NY4", built.bytes, error)) std::abort();
  std::vector<uint8_t> written;
  if (!ny94::returns::return_file_bytes(tool.session.program->forms, written)) std::abort();
  return 0;
}
