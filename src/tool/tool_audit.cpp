#include "tool/tool_audit.h"
#include "tool/return_json.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "help/audit.h"
#include "help/help_print.h"
#include "help/help_text.h"
#include "help/message_file.h"
#include "recalc/recalc.h"
#include "tool/json_text.h"
#include "tool/tool.h"
#include "tool/tool_files.h"
#include "tool/tool_session.h"

namespace ny94::tool {

namespace {

// Report bytes (lines ended by 255) as the lines a printout shows.
std::vector<std::string> report_lines(const std::string& bytes) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = bytes.find(static_cast<char>(help::kLineEnd), start)) != std::string::npos; start = end + 1) {
    lines.push_back(help::printed_line(std::string_view(bytes).substr(start, end - start)));
  }
  return lines;
}

std::string message_text(platform::Drives& drives, const std::string& code) {
  std::string bytes;
  help::write_message(drives, bytes, code, "");
  std::vector<std::string> lines = report_lines(bytes);
  if (!lines.empty() && lines.back().empty()) lines.pop_back();  // the blank line after each message
  std::string text;
  for (const std::string& l : lines) text += (text.empty() ? "" : "\n") + l;
  return text;
}

}  // namespace

std::vector<AuditProblem> audit_problems(ToolSession& session) {
  model::Session& forms = session.program->forms;
  recalc::recalc_all(forms);
  // The texts of the messages, read from the message file once a thread.
  thread_local std::vector<AuditProblem> known;
  std::vector<AuditProblem> problems;
  for (const std::string& code : help::failed_checks(forms)) {
    auto it = std::find_if(known.begin(), known.end(), [&](const AuditProblem& k) { return k.code == code; });
    if (it == known.end()) it = known.insert(known.end(), {code, message_text(session.machine.drives, code)});
    problems.push_back(*it);
  }
  return problems;
}

int audit_return_file(const std::string& host_path, bool json, const char* argv0) {
  ToolSession session;
  std::string error;
  if (!start_session(session, argv0, error) || !load_return_file(session, host_path, error)) {
    std::fprintf(stderr, "ny94tool: %s: %s\n", host_path.c_str(), error.c_str());
    return kExitProblems;
  }
  std::vector<AuditProblem> problems;
  if (!run_checked(session, [&] { problems = audit_problems(session); }, error)) {
    std::fprintf(stderr, "ny94tool: %s: %s\n", host_path.c_str(), error.c_str());
    return kExitProblems;
  }
  if (json) {
    std::string out = "[";
    for (size_t i = 0; i < problems.size(); ++i) {
      out += (i ? ",\n " : "") + std::string("{\"schema\": ") + std::to_string(kJsonSchema) +
             ", \"code\": " + json_string(problems[i].code) + ", \"text\": " + json_string(problems[i].text) + "}";
    }
    out += "]\n";
    std::fputs(out.c_str(), stdout);
  } else {
    std::vector<std::string> codes;
    for (const AuditProblem& p : problems) codes.push_back(p.code);
    for (const std::string& line : report_lines(help::report_bytes(session.machine.drives, codes)))
      std::printf("%s\n", line.c_str());
  }
  if (std::fflush(stdout) != 0) return kExitProblems;
  return problems.empty() ? kExitOk : kExitProblems;
}

}  // namespace ny94::tool
