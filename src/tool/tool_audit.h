// ny94tool audit: the audit report of a return file.
#pragma once
#include <string>

namespace ny94::tool {

// Loads and recalculates the return and prints its audit report: the
// report's lines as text, or with `json` a list of the reported messages,
// each with its code and text.  Exit code 0 for "NOTHING TO REPORT", 1 when
// something is reported or the return does not load.
int audit_return_file(const std::string& host_path, bool json, const char* argv0);

}  // namespace ny94::tool
