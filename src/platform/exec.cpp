#include "platform/exec.h"

#include <unistd.h>

#include <cerrno>

namespace ny94::platform {

ExecError exec_replace(const std::string& host_path) {
  // The companion starts with no arguments, as a DOS overlay would.
  char* const argv[] = {const_cast<char*>(host_path.c_str()), nullptr};
  ::execv(host_path.c_str(), argv);
  return (errno == ENOMEM || errno == E2BIG) ? ExecError::kNoMemory : ExecError::kNotFound;
}

}  // namespace ny94::platform
