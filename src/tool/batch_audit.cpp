// audit --json in batch mode: the line of a return lists what its audit
// report would.
#include "tool/batch_lines.h"
#include "tool/json_text.h"
#include "tool/return_json.h"
#include "tool/tool_audit.h"

namespace ny94::tool {

bool audit_line(BatchItem& item, std::string& out) {
  const std::vector<AuditProblem> problems = audit_problems(item.session);
  out += ", \"problems\": [";
  for (size_t i = 0; i < problems.size(); ++i) {
    // Each message as audit --json gives it.
    out += i ? ", {" : "{";
    out += "\"schema\": " + std::to_string(kJsonSchema) + ", \"code\": ";
    append_json_string(out, problems[i].code);
    out += ", \"text\": ";
    append_json_string(out, problems[i].text);
    out += '}';
  }
  out += ']';
  return problems.empty();
}

}  // namespace ny94::tool
