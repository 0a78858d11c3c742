// ny94tool audit: the audit report of a return file.
#pragma once
#include <string>
#include <vector>

namespace ny94::tool {

struct ToolSession;

struct AuditProblem {
  std::string code;
  std::string text;  // the message's lines, joined by line feeds
};

// The return loaded into the session recalculated and audited: what the
// report lists, in its order.
std::vector<AuditProblem> audit_problems(ToolSession& session);

// Loads and recalculates the return and prints its audit report: the
// report's lines as text, or with `json` a list of the reported messages,
// each with its code and text.  Exit code 0 for "NOTHING TO REPORT", 1 when
// something is reported or the return does not load.
int audit_return_file(const std::string& host_path, bool json, const char* argv0);

}  // namespace ny94::tool
