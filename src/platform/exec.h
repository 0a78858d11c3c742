// Replacing the running program by another one (DOS execute with overlay).
#pragma once
#include <string>

namespace ny94::platform {

enum class ExecError { kNotFound, kNoMemory };

// Replaces the process by the host program; returns only on failure.
ExecError exec_replace(const std::string& host_path);

}  // namespace ny94::platform
