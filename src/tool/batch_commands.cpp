// The batch forms of the commands: calc, dump and check here, print and
// audit in files of their own (batch_lines.h).
#include <array>

#include "recalc/recalc.h"
#include "tool/batch.h"
#include "tool/batch_lines.h"
#include "tool/file_bookkeeping.h"
#include "tool/json_text.h"
#include "tool/return_json.h"
#include "tool/return_summary.h"
#include "tool/tool_check.h"
#include "tool/tool_session.h"

namespace ny94::tool {
namespace {

// What the program said while it worked on the return (usually nothing).
void append_problems(std::string& out, ToolSession& s) {
  // In the shape of check's problems; a message of the program has no
  // place in a file.
  out += ", \"problems\": [";
  if (s.program->ui.message_shown) {
    out += "{\"offset\": null, \"text\": ";
    append_json_string(out, message_line(s));
    out += '}';
  }
  out += ']';
}

// The return as JSON, or its main results; a copy that cannot be read
// makes the line an error line instead.
bool show(BatchItem& item, std::string& out, const FileBookkeeping* file = nullptr) {
  model::Session& forms = item.session.program->forms;
  const size_t mark = out.size();
  out += ", ";
  const bool shown = item.summary ? append_summary_members(out, forms) : append_return_members(out, forms, true, file);
  if (!shown) {
    out.resize(mark);
    out += ", \"error\": ";
    append_json_string(out, message_line(item.session));
    return false;
  }
  if (item.summary) append_problems(out, item.session);
  return !forms.ui.message_shown;
}

bool calc_line(BatchItem& item, std::string& out) {
  recalc::recalc_all(item.session.program->forms);
  return show(item, out);
}

// As saved: the file's own date and copy positions go with it.
bool dump_line(BatchItem& item, std::string& out) {
  std::string error;
  if (item.summary || !form_shapes(item.session, error)) return show(item, out);
  const FileBookkeeping file = bookkeeping_of(item.bytes, item.session.shapes);
  return show(item, out, &file);
}

bool check_line(BatchItem& item, std::string& out) {
  std::string error;
  if (!form_shapes(item.session, error)) {
    out += ", \"error\": ";
    append_json_string(out, error);
    return false;
  }
  bool loadable = false;
  const auto problems = every_problem(item.bytes, item.session.shapes, loadable);
  out += loadable ? ", \"loadable\": true, \"problems\": [" : ", \"loadable\": false, \"problems\": [";
  for (size_t i = 0; i < problems.size(); ++i) {
    out += i ? ", {\"offset\": " : "{\"offset\": ";
    append_json_int(out, static_cast<int64_t>(problems[i].offset));
    out += ", \"text\": ";
    append_json_string(out, problems[i].text);
    out += '}';
  }
  // A return the computations stop on is a problem of the whole file.
  std::string stopped;
  if (loadable && problems.empty()) stopped = computation_problem(item.session, item.file, item.bytes);
  if (!stopped.empty()) {
    out += "{\"text\": ";
    append_json_string(out, stopped);
    out += '}';
  }
  out += ']';
  return loadable && problems.empty() && stopped.empty();
}

constexpr std::array kCommands{
    BatchCommand{"calc", calc_line, BatchInput::kLoaded},
    BatchCommand{"dump", dump_line, BatchInput::kLoaded},
    BatchCommand{"check", check_line, BatchInput::kBytes},
    BatchCommand{"print", print_line, BatchInput::kLoaded},
    BatchCommand{"audit", audit_line, BatchInput::kLoaded},
};

}  // namespace

const BatchCommand* find_batch_command(std::string_view name) {
  for (const BatchCommand& c : kCommands) {
    if (c.name == name) return &c;
  }
  return nullptr;
}

}  // namespace ny94::tool
