// ny94tool check: every problem of a return file, without loading it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "returns/return_file.h"

namespace ny94::tool {

// Lists the problems on standard output, one a line with the offset of the
// record; exit code 0 when there are none, 1 otherwise (or when the file
// cannot be read).
int check_return_file(const std::string& host_path, const char* argv0);

// Every problem of a return file's bytes, in file order; `loadable` says
// whether the program would load it.
std::vector<returns::ReturnFileProblem> every_problem(std::vector<uint8_t> bytes, const returns::FormShapes& shapes,
                                                      bool& loadable);

}  // namespace ny94::tool
