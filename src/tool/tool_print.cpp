#include "tool/tool_print.h"

#include <cstdio>
#include <string>
#include <string_view>

#include "base/text_trim.h"
#include "platform/headless_console.h"
#include "print/output.h"
#include "print/print_job.h"
#include "tool/tool.h"
#include "tool/tool_files.h"
#include "tool/tool_session.h"

namespace ny94::tool {

namespace {

constexpr const char* kUsage =
    "usage: ny94tool print FILE.NY4 (--pdf OUT.pdf | --ldt OUT.LDT) [--mode draft|data|laser|graphic]\n"
    "                      [--choice complete|letters|blank]\n";

int usage(const std::string& why) { return report_usage(why, kUsage); }

int problem(const std::string& file, const std::string& what) { return report_problem(file, what); }

struct PrintArgs {
  std::string file, out;
  print::Destination destination = print::Destination::pdf;
  char mode = 0;
  char choice = '1';
};

char mode_of(std::string_view v) {
  if (v == "draft") return '1';
  if (v == "data") return '2';
  if (v == "laser") return '3';
  if (v == "graphic") return '4';
  return 0;
}

char choice_of(std::string_view v) {
  if (v == "complete") return '1';
  if (v == "letters") return '3';
  if (v == "blank") return '4';
  return 0;
}

}  // namespace

int print_command(int argc, const char* const* argv) {
  PrintArgs a;
  for (int i = 2; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const bool has_value = i + 1 < argc;
    if ((arg == "--pdf" || arg == "--ldt") && has_value) {
      a.destination = arg == "--pdf" ? print::Destination::pdf : print::Destination::print_file;
      a.out = argv[++i];
    } else if (arg == "--mode" && has_value) {
      if (!(a.mode = mode_of(argv[++i]))) return usage("unknown mode " + std::string(argv[i]));
    } else if (arg == "--choice" && has_value) {
      if (!(a.choice = choice_of(argv[++i]))) return usage("unknown choice " + std::string(argv[i]));
    } else if (a.file.empty() && !arg.starts_with("--")) {
      a.file = arg;
    } else {
      return usage("unexpected argument " + std::string(arg));
    }
  }
  if (a.file.empty() || a.out.empty()) return usage("print needs a return file and --pdf or --ldt");

  ToolSession session;
  std::string error;
  if (!start_session(session, argc > 0 ? argv[0] : nullptr, error)) return problem(a.file, error);
  if (!load_return_file(session, a.file, error)) return problem(a.file, error);
  model::Session& forms = session.program->forms;
  settings::PrintSettings& p = forms.options.print;
  if (a.mode) p.form_print_mode = a.mode;
  p.print_choice = a.choice;
  p.pause_each_page = 'N';

  print::Output out(forms);
  if (!out.open_host_file(a.out, a.destination)) return problem(a.out, "cannot be created");
  print::Job job(forms, out);
  job.return_name = print::return_name_of(forms);
  print::PrintHooks hooks = session.program->print_hooks;  // the letter and invoice
  hooks.choose_blank_forms = [](model::Session&, std::vector<std::pair<int, char>>& rows) {
    for (auto& row : rows) row.second = '1';
    return true;
  };
  const int result = a.choice == '4' ? print::print_blank_forms(job, hooks) : print::print_return(job, hooks);
  if (result == 27) {
    // The engine's notice stood on the screen while it waited for a key.
    const auto* console = dynamic_cast<const platform::HeadlessConsole*>(session.machine.console.get());
    const platform::VideoMemory& shown = console ? console->last_presented() : session.machine.video;
    const std::string message = base::trimmed(platform::row_text(shown, 24, 1, 60));
    const std::string layout = base::trimmed(platform::row_text(shown, 13, 40, 80));
    out.close();
    std::remove(a.out.c_str());
    return problem(a.file, (message.empty() ? std::string("printing was cancelled") : message) +
                               (layout.empty() ? "" : ": " + layout));
  }
  if (!out.close()) return problem(a.out, "could not be written");
  return kExitOk;
}

}  // namespace ny94::tool
