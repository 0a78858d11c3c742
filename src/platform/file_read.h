// Reading a whole outside file with care: opened without blocking (a FIFO
// never hangs the reader), refused unless it is a regular file, and never
// read past a size that fits its format, so that what the reader holds
// stays within its limit whatever the file is.
#pragma once
#include <cstddef>
#include <cstdio>
#include <string>

namespace ny94::platform {

// The bytes of the file.  False with `error` set: "cannot be read: REASON",
// "is a FIFO, not WHAT", "is too large to be WHAT" (`what`: "a return
// file", "a JSON document" ...).
bool read_regular_file(const std::string& host_path, size_t max_size, const char* what, std::string& bytes,
                       std::string& error);

// An open program or data file is no larger than `max_size` bytes (what its
// format can hold): a file grown past it is taken as damaged.
bool size_within(std::FILE* file, size_t max_size);

// The rest of an open stream, at most `max_size` bytes; false (and `bytes`
// emptied) when there is more, or on a read error.
bool read_stream(std::FILE* file, size_t max_size, std::string& bytes);

}  // namespace ny94::platform
