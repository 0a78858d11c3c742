// ny94tool check: every problem of a return file's records, and then whether
// the computations run to their end on the return it holds.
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

struct ToolSession;

// Every problem of a return file's bytes, in file order; `loadable` says
// whether the program would load it.
std::vector<returns::ReturnFileProblem> every_problem(std::vector<uint8_t> bytes, const returns::FormShapes& shapes,
                                                      bool& loadable);

// What stops the computations on the return the bytes hold, loaded into the
// session: a failed consistency check (or why it did not load); empty when
// they run to their end.
std::string computation_problem(ToolSession& session, const std::string& host_path,
                                const std::vector<uint8_t>& bytes);

}  // namespace ny94::tool
