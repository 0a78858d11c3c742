#include "tool/pdf_program.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "tool/tool.h"

namespace ny94::tool {
namespace {

constexpr const char* kProgram = "ny94pdf";

// The directory of this program's file, with its slash; the directory of
// argv[0] where the system does not say.
std::string own_directory(const char* argv0) {
  char buffer[4096];
  const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer);
  std::string path = n > 0 && static_cast<size_t>(n) < sizeof buffer ? std::string(buffer, static_cast<size_t>(n))
                                                                        : std::string(argv0 ? argv0 : "");
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string("./") : path.substr(0, slash + 1);
}

}  // namespace

int run_pdf_program(const char* const* argv) {
  const std::string program = own_directory(argv[0]) + kProgram;
  std::fflush(nullptr);
  ::execv(program.c_str(), const_cast<char* const*>(argv));
  return report_problem(program, std::string("PDF output needs this program beside ny94tool: ") +
                                     std::strerror(errno));
}

}  // namespace ny94::tool
