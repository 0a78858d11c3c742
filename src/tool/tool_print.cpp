#include "tool/tool_print.h"

#include <sys/stat.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "base/message_numbers.h"
#include "letters/correspondence.h"
#include "platform/headless_console.h"
#include "platform/safe_file.h"
#include "print/driver.h"
#include "print/pdf_render.h"
#include "print/print_job.h"
#include "recalc/recalc.h"
#include "screen/messages.h"
#include "tool/batch.h"
#include "tool/pdf_program.h"
#include "tool/tool.h"
#include "tool/tool_args.h"
#include "tool/tool_check.h"
#include "tool/tool_files.h"
#include "tool/tool_session.h"

namespace ny94::tool {

namespace {

constexpr const char* kUsage =
    "usage: ny94tool print FILE.NY4 (--pdf OUT.pdf | --ldt OUT.LDT) [--mode draft|data|laser|graphic]\n"
    "                      [--choice complete|letters|blank] [--keep-letters]\n"
    "       ny94tool print FILE... [--dir DIR] --pdf-dir OUT [--jobs N] [--mode M] [--choice C]\n"
    "                      every return into OUT/NAME.pdf, one JSON line a return\n";

int usage(const std::string& why) { return report_usage(why, kUsage); }

int problem(const std::string& file, const std::string& what) { return report_problem(file, what); }

struct PrintArgs {
  std::vector<std::string> files;
  std::string out, dir, pdf_dir;
  print::Destination destination = print::Destination::pdf;
  char mode = 0;
  char choice = '1';
  int jobs = 0;
  bool keep_letters = false;  // a letter or statement kept with the return prints as it stands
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

// Why the output may not be written: the return itself under another
// name, a return file, or no regular file.  Empty when it may.
std::string refused_output(ToolSession& session, const std::string& input, const std::string& output) {
  struct stat in {}, out {};
  if (::stat(output.c_str(), &out) != 0) return {};
  if (::stat(input.c_str(), &in) == 0 && in.st_dev == out.st_dev && in.st_ino == out.st_ino)
    return "is the return being printed";
  if (std::string why = platform::unwritable_target(output); !why.empty()) return why;
  std::vector<uint8_t> bytes;
  std::string error;
  bool loadable = false;
  if (read_host_file(output, bytes, error) && form_shapes(session, error)) every_problem(bytes, session.shapes, loadable);
  return loadable ? "is a return file; a print is never written over one" : std::string();
}

int print_batch(const PrintArgs& a, const char* argv0) {
  struct stat st {};
  if (::stat(a.pdf_dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return problem(a.pdf_dir, "is not a directory");
  BatchOptions options;
  options.files = a.files;
  options.dir = a.dir;
  options.jobs = a.jobs;
  options.argv0 = argv0;
  options.pdf_dir = a.pdf_dir;
  options.print_mode = a.mode;
  options.print_choice = a.choice;
  return run_batch(*find_batch_command("print"), options);
}

}  // namespace

PrintResult print_loaded_return(ToolSession& session, const std::string& out_path, print::Destination destination,
                                char mode, char choice, bool keep_letters) {
  PrintResult r;
  model::Session& forms = session.program->forms;
  // As F7 does before it prints: a return written elsewhere may carry no
  // totals, or totals of other figures.
  recalc::recalc_all(forms);
  // A letter kept with the return may state other figures than those just
  // recalculated: it is built afresh unless the caller keeps it.
  session.program->letters.kept = keep_letters ? letters::KeptDocuments::keep : letters::KeptDocuments::rebuild;
  settings::PrintSettings& p = forms.options.print;
  if (mode) p.form_print_mode = mode;
  p.print_choice = choice;
  p.pause_each_page = 'N';

  print::Output out(forms);
  if (!out.open_host_file(out_path, destination)) {
    r.output_failed = true;
    r.error = out.error();
    return r;
  }
  print::Job job(forms, out);
  job.return_name = print::return_name_of(forms);
  print::PrintHooks hooks = session.program->print_hooks;  // the letter and invoice
  hooks.choose_blank_forms = [](model::Session&, std::vector<std::pair<int, char>>& rows) {
    for (auto& row : rows) row.second = '1';
    return true;
  };
  const int result = choice == '4' ? print::print_blank_forms(job, hooks) : print::print_return(job, hooks);
  if (result == 27) {
    // What the engine's notice said while it waited for a key.
    const std::string message = message_line(session);
    const std::string layout = out.missing_file;
    // Nothing is written: a file that was there stays as it was.
    out.abandon();
    r.error = (message.empty() ? std::string("printing was cancelled") : message) + (layout.empty() ? "" : ": " + layout);
    return r;
  }
  // A failed close leaves the old file whole and no new one.
  if (!out.close()) {
    r.output_failed = true;
    r.error = out.error();
    return r;
  }
  r.pages = out.pdf_pages();
  r.laser_images_missing = job.laser_images_missing;
  r.ok = true;
  return r;
}

int print_command(int argc, const char* const* argv) {
  PrintArgs a;
  bool pdf = false;
  for (int i = 2; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const bool has_value = i + 1 < argc && argv[i + 1][0] != '\0';
    if ((arg == "--pdf" || arg == "--ldt") && has_value) {
      if (!a.out.empty()) return usage("one of --pdf and --ldt, once");
      pdf = arg == "--pdf";
      a.destination = pdf ? print::Destination::pdf : print::Destination::print_file;
      a.out = argv[++i];
    } else if (arg == "--pdf-dir" && has_value) {
      a.pdf_dir = argv[++i];
    } else if (arg == "--dir" && has_value) {
      a.dir = argv[++i];
    } else if (arg == "--jobs" && has_value) {
      if (!parse_jobs(argv[++i], a.jobs)) return usage(kJobsUsage);
    } else if (arg == "--mode" && has_value) {
      if (!(a.mode = mode_of(argv[++i]))) return usage("unknown mode " + std::string(argv[i]));
    } else if (arg == "--choice" && has_value) {
      if (!(a.choice = choice_of(argv[++i]))) return usage("unknown choice " + std::string(argv[i]));
    } else if (arg == "--keep-letters") {
      a.keep_letters = true;
    } else if (!arg.empty() && !arg.starts_with("--")) {
      a.files.emplace_back(arg);
    } else {
      return usage("unexpected argument " + std::string(arg));
    }
  }
  const bool batch = !a.pdf_dir.empty();
  if (batch) {
    if (!a.out.empty()) return usage("--pdf-dir prints a batch: --pdf and --ldt name one output");
    if (a.files.empty() && a.dir.empty()) return usage("print --pdf-dir needs return files or --dir");
    if (a.keep_letters) return usage("--keep-letters prints one return: --pdf or --ldt");
  } else {
    if (!a.dir.empty() || a.jobs) return usage("--dir and --jobs print a batch into --pdf-dir");
    if (a.files.size() != 1 || a.out.empty()) return usage("print needs a return file and --pdf or --ldt");
  }
  // This program has no PDF library; ny94pdf, beside it, does the rest.
  if ((pdf || batch) && !print::pdf_library_linked()) return run_pdf_program(argv);
  const char* argv0 = argc > 0 ? argv[0] : nullptr;
  if (batch) return print_batch(a, argv0);

  const std::string& file = a.files.front();
  ToolSession session;
  std::string error;
  if (!start_session(session, argv0, error)) return problem(file, error);
  if (!load_return_file(session, file, error)) return problem(file, error);
  if (const std::string why = refused_output(session, file, a.out); !why.empty()) return problem(a.out, why);
  const PrintResult r = print_loaded_return(session, a.out, a.destination, a.mode, a.choice, a.keep_letters);
  if (!r.ok) return problem(r.output_failed ? a.out : file, r.error);
  if (r.laser_images_missing) {
    const std::string_view message = screen::message_text(msg::kLaserMissing).substr(1);
    std::fprintf(stderr, "ny94tool: %s: %.*s: no laser form image (.HP) was found; the Laser pages hold their data "
                         "without the form\n", file.c_str(), static_cast<int>(message.size()), message.data());
  }
  return kExitOk;
}

}  // namespace ny94::tool
