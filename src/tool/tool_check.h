// ny94tool check: every problem of a return file, without loading it.
#pragma once
#include <string>

namespace ny94::tool {

// Lists the problems on standard output, one a line with the offset of the
// record; exit code 0 when there are none, 1 otherwise (or when the file
// cannot be read).
int check_return_file(const std::string& host_path, const char* argv0);

}  // namespace ny94::tool
