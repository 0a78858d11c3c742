// Start-up: screen, program directory, options, catalogue, memory, menus.
#include <cctype>
#include <cstring>
#include <filesystem>
#include <string>

#include "model/activate.h"
#include "forms/statement_commands.h"
#include "screen/menu.h"
#include "screen/notice.h"
#include "screen/text.h"
#include "screen/video.h"
#include "print/driver.h"
#include "shell/program.h"
#include "shell/leftovers.h"
#include "shell/rescue.h"
#include "shell/subsystems.h"

namespace ny94::shell {

namespace {

constexpr uint32_t kCacheParagraphs = 3000;

std::string upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// The host path of the running program: argv[0] when it names a path,
// otherwise the executable the kernel started.
std::string host_program_path(const char* argv0) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (argv0 && std::strchr(argv0, '/')) return fs::absolute(argv0, ec).lexically_normal().string();
  fs::path self = fs::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : self.string();
}

// Message 0 speaks of drive B:, which means nothing on this machine: say
// which host directory the program files were looked for in.
std::string missing_files_detail(Program& p, const std::string& host_program_dir) {
  if (p.machine.drives.dos_path_of(host_program_dir).empty()) {
    return "the program directory " + host_program_dir +
           " is on no drive of NY94_DRIVES: map a drive letter to it or to a directory above it";
  }
  return "NYFORMS.S94 and VO94.S94 must be in the program directory " + host_program_dir;
}

std::string host_program_directory(const char* argv0) {
  return std::filesystem::path(host_program_path(argv0)).parent_path().string();
}

int fatal_stop(Program& p, int message) {
  screen::show_message(p.ui, message);
  screen::set_cursor_hidden(p.ui, false);
  p.machine.console->present(p.machine.video);
  return kExitFatal;
}

// Records of forms 2 to 26 end to end, then the screen cache when DOS has
// room for it.
bool allocate_form_memory(Program& p) {
  const uint32_t record_bytes = screen::supporting_record_bytes();
  uint32_t paragraphs = record_bytes / 16 + 1;
  const bool with_cache = paragraphs + kCacheParagraphs < p.machine.memory.largest_free_paragraphs();
  if (with_cache) paragraphs += kCacheParagraphs;
  if (!p.machine.memory.allocate(paragraphs)) return false;
  screen::lay_out_records(p.screen, with_cache);
  return true;
}

void read_command_line(Program& p, int argc, const char* const* argv) {
  if (argc < 2 || !argv[1] || !argv[1][0]) return;
  if ((argv[1][0] == '-') && (argv[1][1] == 'I' || argv[1][1] == 'i') && argv[1][2] == '\0')
    p.shell.ignore_options = true;
  else
    p.shell.prepressed_key = static_cast<unsigned char>(argv[1][0]);
}

void load_options(Program& p) {
  if (!p.shell.ignore_options) {
    if (std::FILE* file = p.machine.drives.open_as_spelled(kOptionsFile)) {
      OptionsEnv env{p.machine.drives, p.ui.colours, p.shell.display_type};
      const int records = read_options(p.options, file, env);
      std::fclose(file);
      p.ui.title_code = p.options.title_code;
      // A file without a single record (emptied by a crash) is no set of
      // settings: it is treated like a missing one.
      if (records > 0) {
        print::load_driver(p.forms);
        return;
      }
    }
  }
  set_default_options(p);
}

}  // namespace

std::string version_label(const char* build_date) {
  static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  std::string label = "VO94PRO.mmdd";
  std::string month = "00";
  for (int i = 0; i < 12; ++i) {
    if (std::strncmp(build_date, kMonths[i], 3) == 0) {
      month = std::string(1, static_cast<char>('0' + (i + 1) / 10)) + static_cast<char>('0' + (i + 1) % 10);
    }
  }
  std::string day = std::strlen(build_date) >= 6 ? std::string(build_date + 4, 2) : "00";
  if (day[0] == ' ') day[0] = '0';
  label.replace(8, 2, month);
  label.replace(10, 2, day);
  return label;
}

std::string program_directory(platform::Drives& drives, const char* argv0) {
  std::string dos = upper(drives.dos_path_of_known(host_program_path(argv0)));
  const size_t cut = dos.rfind('\\');
  if (cut == std::string::npos) return std::string();
  // The backslash goes, unless it is the root's.
  return dos.substr(0, cut == 2 ? 3 : cut);
}

int start_up(Program& p, int argc, const char* const* argv) {
  platform::Machine& m = p.machine;
  screen::video_init(p.ui);
  p.shell.display_type = m.console->display_type();
  m.drives.last_critical_error = platform::kNoCriticalError;
  read_command_line(p, argc, argv);

  // Make the program directory current, so data files open by bare name.
  p.shell.program_dir = program_directory(m.drives, argc > 0 ? argv[0] : nullptr);
  if (!p.shell.program_dir.empty()) {
    p.shell.program_drive = std::toupper(static_cast<unsigned char>(p.shell.program_dir[0])) - 'A';
    const std::string current = m.drives.current_directory(m.drives.current_drive());
    if (upper(current) != p.shell.program_dir) {
      m.drives.select_drive(p.shell.program_drive);
      m.drives.change_directory(p.shell.program_dir);
    }
  } else {
    p.shell.program_drive = m.drives.current_drive();
    p.shell.program_dir = m.drives.current_directory(p.shell.program_drive);
  }

  model::install_record_activation(p.forms);
  p.forms.show_status = [&ui = p.ui](std::string_view status) { screen::show_busy(ui, status); };
  forms::install_statement_commands(p.forms);
  install_entry_commands(p);
  install_screen_help(p);
  load_options(p);
  screen::save_cursor_shape(p.ui);
  screen::set_cursor_hidden(p.ui, true);

  if (!screen::load_catalogue(p.screen)) {
    p.shell.fatal_detail = missing_files_detail(p, host_program_directory(argc > 0 ? argv[0] : nullptr));
    return fatal_stop(p, 0);
  }
  screen::load_completion_lists(p.screen);
  p.forms.ret.name = std::string(8, ' ');
  p.forms.ret.description = std::string(25, ' ');
  if (!allocate_form_memory(p)) return fatal_stop(p, 4);

  p.ui.attr = p.ui.colours.screen;
  p.ui.video_page = 0;
  screen::clear_window(p.ui, 0, 1, 1, p.ui.message_shown ? 23 : 25, 80);

  p.ui.menu_file = "NYSCRN1.S94";
  if (!screen::load_screen(p.screen, 0)) {
    set_default_options(p);
    if (!screen::load_screen(p.screen, 0)) {
      p.shell.fatal_detail = missing_files_detail(p, host_program_directory(argc > 0 ? argv[0] : nullptr));
      return fatal_stop(p, 0);
    }
  }
  p.forms.temp.path = screen::build_path(p.options.temp_dir, "TEMP!", ".S94");
  p.ui.version_label = version_label(__DATE__);
  return 0;
}

int run_program(Program& p, int argc, const char* const* argv) {
  if (int code = start_up(p, argc, argv)) return code;
  // Ended from outside (platform/termination.h), the program keeps an
  // unsaved return; the next start offers it.
  p.machine.on_termination = [&p](int sig) { end_on_signal(p, sig); };
  remove_leftovers(p);
  offer_kept_return(p);
  main_menu(p);
  shut_down(p);
  p.machine.on_termination = nullptr;
  return kExitNormal;
}

}  // namespace ny94::shell
