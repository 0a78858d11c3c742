#include "tool/tool_set.h"

#include <cstdio>
#include <string>
#include <vector>

#include "model/copies.h"
#include "model/session.h"
#include "model/xref.h"
#include "screen/screenfile.h"
#include "recalc/recalc.h"
#include "screen/line_text.h"
#include "screen/video.h"
#include "recalc/explain.h"
#include "tool/field_path.h"
#include "tool/file_bookkeeping.h"
#include "tool/return_json.h"
#include "tool/tool.h"
#include "tool/tool_args.h"
#include "tool/tool_files.h"
#include "tool/tool_session.h"
#include "widgets/field_input.h"

namespace ny94::tool {
namespace {

constexpr uint8_t kOverride = 128;   // the flag bit F9 sets on a computed line

struct Assignment {
  std::string text;    // as given, for messages
  FieldPath path;
  std::string value;
  ReturnLine line;
};

struct SetArgs {
  std::string file;
  std::string save;
  bool override_lines = false;
  std::vector<Assignment> assignments;
};

bool parse(int argc, const char* const* argv, SetArgs& args, std::string& error) {
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--save") {
      if (i + 1 >= argc || argv[i + 1][0] == '\0' || !args.save.empty()) {
        error = "--save needs one file name";
        return false;
      }
      args.save = argv[++i];
    } else if (arg == "--override") {
      args.override_lines = true;
    } else if (arg.size() > 1 && arg[0] == '-' && arg[1] == '-') {
      error = "unknown option '" + arg + "'";
      return false;
    } else if (args.file.empty()) {
      args.file = arg;
    } else {
      const size_t eq = arg.find('=');
      Assignment a;
      a.text = arg;
      if (eq == std::string::npos) {
        error = "'" + arg + "' is not FORM.NAME=VALUE";
        return false;
      }
      if (!parse_field_path(std::string_view(arg).substr(0, eq), a.path, error)) return false;
      a.value = arg.substr(eq + 1);
      args.assignments.push_back(std::move(a));
    }
  }
  if (args.file.empty() || args.assignments.empty()) {
    error = "set needs a return file and at least one FORM.NAME=VALUE";
    return false;
  }
  return true;
}

// Types one value in as the preparer would; empty when it was taken, else
// why not.
std::string enter(ToolSession& session, const Assignment& a, bool override_lines) {
  model::Session& forms = session.program->forms;
  const std::string name = recalc::line_name(forms, a.line.copy_index, a.line.field);
  if (!recalc::select_copy_of(forms, a.line.copy_index)) return name + ": the copy cannot be read";
  screen::FieldDesc& d = forms.screen.store.forms.fields[static_cast<size_t>(a.line.field)];
  if (d.is_protected() || d.value == nullptr) return name + ": the line is not one the preparer types on";
  uint8_t& flag = forms.screen.store.line_flags[a.line.field];
  if (screen::computed_line(forms.screen, a.line.form, a.line.field) && flag < kOverride) {
    if (!override_lines) return name + ": a computed line; --override overrides it as F9 does";
    flag = static_cast<uint8_t>(flag + kOverride);
    forms.ret.saved = false;
  }
  forms.ui.message_shown = false;
  screen::clear_window(forms.ui, 0, 24, 1, 24, 80);
  const int typed = widgets::type_into_field(forms, a.line.field, a.value);
  if (typed == widgets::kNotTaken) return name + ": the field does not take '" + a.value + "'";
  if (typed != 0 || !widgets::validate_field(forms, a.line.form, a.line.field)) {
    const std::string said = message_line(session);
    return name + ": " + (said.empty() ? "the value is refused" : said);
  }
  return std::string();
}

}  // namespace

int set_command(int argc, const char* const* argv) {
  SetArgs args;
  std::string error;
  if (!parse(argc, argv, args, error)) return report_usage(error, tool_usage());
  ToolSession session;
  if (!start_session(session, argv[0], error) || !load_return_file(session, args.file, error)) {
    return report_problem(args.file, error);
  }
  model::Session& forms = session.program->forms;
  // A supporting form the return does not have yet is added where the
  // table hangs it, as the forms list adds it, when its first copy is named.
  for (const Assignment& a : args.assignments) {
    const int form = a.path.form;
    if (form > 3 && form < screen::kFormCount && a.path.copy <= 1 && model::copies_of(forms, form).empty() &&
        model::can_attach(forms, form) == 0 && model::create_copy_from_xref(forms, form) <= 0) {
      return report_problem(args.file, a.text + ": the return has no room for another copy");
    }
  }
  // Every name is checked before anything is typed in.
  for (Assignment& a : args.assignments) {
    if (!find_line(forms, a.path, a.line, error)) {
      std::fprintf(stderr, "ny94tool: %s: %s\n", a.text.c_str(), error.c_str());
      return kExitUsage;
    }
  }
  for (const Assignment& a : args.assignments) {
    const std::string refused = enter(session, a, args.override_lines);
    if (!refused.empty()) return report_problem(args.file, refused);
  }
  recalc::recalc_all(forms);
  FileBookkeeping saved;
  if (!args.save.empty() && !save_return_file(session, args.save, error, &saved)) return report_problem(args.save, error);
  if (!write_return_json(stdout, forms, args.save.empty() ? nullptr : &saved) || std::fflush(stdout) != 0) {
    return report_problem(args.file, "cannot write the output");
  }
  return kExitOk;
}

}  // namespace ny94::tool
