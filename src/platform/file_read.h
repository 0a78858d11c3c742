// Reading a whole outside file with care: opened without blocking (a FIFO
// never hangs the reader), refused unless it is a regular file, and never
// read past a size that fits its format, so that what the reader holds
// stays within its limit whatever the file is.
#pragma once
#include <cstddef>
#include <string>

namespace ny94::platform {

// The bytes of the file.  False with `error` set: "cannot be read: REASON",
// "is a FIFO, not WHAT", "is too large to be WHAT" (`what`: "a return
// file", "a JSON document" ...).
bool read_regular_file(const std::string& host_path, size_t max_size, const char* what, std::string& bytes,
                       std::string& error);

}  // namespace ny94::platform
