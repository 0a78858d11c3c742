#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "tool/tool.h"

namespace ny94::tool {

int report_problem(const std::string& file, const std::string& what) {
  std::fprintf(stderr, "ny94tool: %s: %s\n", file.c_str(), what.c_str());
  return kExitProblems;
}

int report_usage(const std::string& why, const char* usage_text) {
  std::fprintf(stderr, "ny94tool: %s\n%s", why.c_str(), usage_text);
  return kExitUsage;
}

bool open_closed_standard_descriptors() {
  bool output_closed = false;
  for (int fd = 0; fd <= 2; ++fd) {
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    // The lowest free descriptor is this one.
    const int null = ::open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
    if (null >= 0 && null != fd) ::close(null);
    if (fd == 1) output_closed = true;
  }
  return output_closed;
}

int checked_output(int status) {
  errno = 0;
  const bool failed = std::fflush(stdout) != 0 || std::ferror(stdout) != 0;
  // A command that failed has said why (a failed write of its output included).
  if (!failed || status != kExitOk) return status;
  const int reason = errno;
  std::fprintf(stderr, "ny94tool: cannot write the output: %s\n", reason != 0 ? std::strerror(reason) : "write error");
  return kExitProblems;
}

}  // namespace ny94::tool
