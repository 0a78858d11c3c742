#include "tool/tool_explain.h"

#include <charconv>
#include <cstdio>
#include <string>
#include <vector>

#include "model/session.h"
#include "recalc/explain.h"
#include "tool/field_path.h"
#include "tool/json_text.h"
#include "tool/return_json.h"
#include "tool/tool.h"
#include "tool/tool_args.h"
#include "tool/tool_files.h"
#include "tool/tool_session.h"

namespace ny94::tool {
namespace {

constexpr int kMaxDepth = 64;

struct ExplainArgs {
  std::string file;
  std::string line;
  bool json = false;
  int depth = 1;
};

bool parse(int argc, const char* const* argv, ExplainArgs& args, std::string& error) {
  for (int i = 2; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--json") {
      args.json = true;
    } else if (arg == "--depth") {
      const std::string_view value = i + 1 < argc ? argv[++i] : "";
      const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), args.depth);
      if (ec != std::errc() || end != value.data() + value.size() || args.depth < 1 || args.depth > kMaxDepth) {
        error = "--depth needs a number of levels from 1 to " + std::to_string(kMaxDepth);
        return false;
      }
    } else if (arg.size() > 1 && arg[0] == '-' && arg[1] == '-') {
      error = "unknown option '" + std::string(arg) + "'";
      return false;
    } else if (args.file.empty()) {
      args.file = arg;
    } else if (args.line.empty()) {
      args.line = arg;
    } else {
      error = "explain takes one return file and one line";
      return false;
    }
  }
  if (args.line.empty()) {
    error = "explain needs a return file and a line (FORM.NAME or FORM#COPY.NAME)";
    return false;
  }
  return true;
}

// "26#1": the copy a posted figure or a statement comes from.
std::string copy_name(const model::Session& forms, int copy_index) {
  const std::string line = recalc::line_name(forms, copy_index, 0);
  return line.substr(0, line.find('.'));
}

void append_value_json(std::string& out, const recalc::LineValue& v) {
  if (v.is_text()) append_json_string(out, v.text);
  else append_json_int(out, v.number);
}

// "field", "value" and "source".
void append_line_members(std::string& out, const recalc::Explained& e) {
  out += "\"field\": ";
  append_json_string(out, e.name);
  out += ", \"value\": ";
  append_value_json(out, e.value);
  out += ", \"source\": ";
  append_json_string(out, recalc::source_name(e.source));
}

void append_json(std::string& out, recalc::Explanations& ex, model::Session& forms, recalc::LineKey line, int depth,
                 bool top) {
  const recalc::Explained e = ex.explain(line);
  out += "{";
  if (top) out += "\"schema\": " + std::to_string(kJsonSchema) + ", ";
  append_line_members(out, e);
  if (e.from_copy >= 0) {
    out += ", \"copy\": ";
    append_json_string(out, copy_name(forms, e.from_copy));
  }
  out += ", \"rule\": ";
  append_json_string(out, e.rule);
  out += ", \"inputs\": [";
  for (size_t i = 0; i < e.inputs.size(); ++i) {
    if (i) out += ", ";
    if (depth > 0) {
      append_json(out, ex, forms, e.inputs[i], depth - 1, false);
    } else {
      // Below the depth asked for, the input's line alone.
      out += "{";
      append_line_members(out, ex.explain(e.inputs[i]));
      out += "}";
    }
  }
  out += "]}";
}

std::string source_text(const model::Session& forms, const recalc::Explained& e) {
  std::string s = recalc::source_name(e.source);
  if (e.source == recalc::Source::posted) s += " by " + copy_name(forms, e.from_copy);
  if (e.source == recalc::Source::statement) s += " " + copy_name(forms, e.from_copy);
  return s;
}

void append_text(std::string& out, recalc::Explanations& ex, model::Session& forms, recalc::LineKey line, int depth,
                 const std::string& indent) {
  const recalc::Explained e = ex.explain(line);
  out += indent + e.name + " = " + recalc::value_text(e.value) + " (" + source_text(forms, e) + ")\n";
  if (!e.rule.empty()) out += indent + "  rule: " + e.rule + "\n";
  if (e.inputs.empty() || depth < 0) return;
  out += indent + "  from:\n";
  for (const recalc::LineKey& in : e.inputs) {
    if (depth > 0) {
      append_text(out, ex, forms, in, depth - 1, indent + "    ");
      continue;
    }
    const recalc::Explained i = ex.explain(in);
    out += indent + "    " + i.name + " = " + recalc::value_text(i.value) + " (" + source_text(forms, i) + ")" +
           (i.caption.empty() ? "" : "  " + i.caption) + "\n";
  }
}

}  // namespace

int explain_command(int argc, const char* const* argv) {
  ExplainArgs args;
  std::string error;
  if (!parse(argc, argv, args, error)) return report_usage(error, tool_usage());
  FieldPath path;
  if (!parse_field_path(args.line, path, error)) return report_usage(error, tool_usage());
  ToolSession session;
  std::vector<uint8_t> bytes;
  if (!start_session(session, argv[0], error) || !read_host_file(args.file, bytes, error) ||
      !load_return_bytes(session, args.file, bytes, error)) {
    return report_problem(args.file, error);
  }
  model::Session& forms = session.program->forms;
  ReturnLine line;
  if (!find_line(forms, path, line, error)) {
    std::fprintf(stderr, "ny94tool: %s: %s\n", args.line.c_str(), error.c_str());
    return kExitUsage;
  }
  // Each input is tried with other values on the return as read again.
  recalc::Explanations ex(forms, [&] { return load_return_bytes(session, args.file, bytes, error); });
  std::string out;
  // The text spells out the inputs of the last level too; the JSON names them.
  if (args.json) {
    append_json(out, ex, forms, {line.copy_index, line.field}, args.depth - 1, true);
    out += "\n";
  } else {
    append_text(out, ex, forms, {line.copy_index, line.field}, args.depth - 1, "");
  }
  if (std::fwrite(out.data(), 1, out.size(), stdout) != out.size() || std::fflush(stdout) != 0) {
    return report_problem(args.file, "cannot write the output");
  }
  return kExitOk;
}

}  // namespace ny94::tool
