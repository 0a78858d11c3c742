#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>

#include "import/federal_import.h"
#include "model/session.h"
#include "shell/program.h"
#include "tool/federal_commands.h"
#include "tool/file_bookkeeping.h"
#include "tool/return_json.h"
#include "tool/tool.h"
#include "tool/tool_files.h"
#include "tool/tool_session.h"

namespace ny94::tool {

int run_federal_json(const std::string& in, const std::string& out);

namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage =
    "usage: ny94tool federal IN.json OUT.R94\n"
    "       ny94tool import RETURN.NY4 FED.R94 [--save OUT.NY4] [--form it201|it200|it203]\n";

int usage(const std::string& why) { return report_usage(why, kUsage); }

int problem(const std::string& file, const std::string& what) { return report_problem(file, what); }

int main_form_named(std::string_view name) {
  if (name == "it201") return 1;
  if (name == "it200") return 2;
  if (name == "it203") return 3;
  return 0;
}

std::string upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

struct ImportArgs {
  std::string ret, federal, save;
  int form = 0;   // 0: not given
};

int run_import(const ImportArgs& args, const char* argv0) {
  ToolSession session;
  std::string error;
  if (!start_session(session, argv0, error)) return problem(args.ret, error);
  shell::Program& p = *session.program;
  std::error_code ec;
  if (fs::exists(args.ret, ec)) {
    if (!load_return_file(session, args.ret, error)) return problem(args.ret, error);
    const int form = p.forms.ret.copies.entries[0].form;
    if (args.form != 0 && args.form != form) return problem(args.ret, "--form names another main form than the return's");
  } else {
    const fs::path path(args.ret);
    std::string name = upper(path.stem().string());
    if (upper(path.extension().string()) != ".NY4" || name.empty() || name.size() > 8 ||
        name.find(' ') != std::string::npos)
      return problem(args.ret, "not a return file name (NAME.NY4, without blanks)");
    shell::clear_return(p);
    if (!shell::begin_new_return(p, args.form != 0 ? args.form : 1)) return problem(args.ret, message_line(session));
    name.resize(8, ' ');
    p.forms.ret.name = name;
  }
  const std::string dos = session.machine.drives.dos_path_of(fs::absolute(args.federal, ec).lexically_normal().string());
  if (dos.empty()) return problem(args.federal, "cannot name the file");
  std::string why;
  int imported = 0;
  if (!run_checked(session, [&] { imported = import::import_federal_file(p.forms, dos, nullptr, &why); }, error)) {
    return problem(args.ret, error);
  }
  if (imported != 1)
    return problem(args.federal, why.empty() ? message_line(session) : message_line(session) + ": " + why);
  FileBookkeeping saved;
  if (!args.save.empty() && !save_return_file(session, args.save, error, &saved)) return problem(args.save, error);
  if (!write_return_json(stdout, p.forms, args.save.empty() ? nullptr : &saved)) {
    const std::string message = message_line(session);
    return problem(args.ret, message.empty() ? "cannot write the output" : message);
  }
  return std::fflush(stdout) == 0 ? kExitOk : kExitProblems;
}

}  // namespace

bool is_federal_command(const char* name) {
  return name && (std::strcmp(name, "federal") == 0 || std::strcmp(name, "import") == 0);
}

int run_federal_command(int argc, const char* const* argv) {
  const std::string_view command = argv[1];
  if (command == "federal") {
    if (argc != 4) return usage("federal takes IN.json and OUT.R94");
    return run_federal_json(argv[2], argv[3]);
  }
  ImportArgs args;
  int files = 0;
  for (int i = 2; i < argc; ++i) {
    const std::string_view a = argv[i];
    if (a == "--save" || a == "--form") {
      if (i + 1 >= argc) return usage(std::string(a) + " needs a value");
      const std::string value = argv[++i];
      if (a == "--save") {
        args.save = value;
      } else if ((args.form = main_form_named(value)) == 0) {
        return usage("--form takes it201, it200 or it203");
      }
    } else if (a.starts_with("--")) {
      return usage("unknown option " + std::string(a));
    } else if (files == 0) {
      args.ret = a, ++files;
    } else if (files == 1) {
      args.federal = a, ++files;
    } else {
      return usage("import takes RETURN.NY4 and FED.R94");
    }
  }
  if (files != 2) return usage("import takes RETURN.NY4 and FED.R94");
  return run_import(args, argv[0]);
}

}  // namespace ny94::tool
