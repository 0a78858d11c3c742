// Default options, for a first start, "-I", or options that cannot be read.
#include "base/message_numbers.h"
#include "print/driver.h"
#include "screen/menu.h"
#include "screen/text.h"
#include "screen/video.h"
#include "shell/program.h"

namespace ny94::shell {

void set_default_options(Program& p) {
  Options& o = p.options;
  const char display = p.shell.display_type;
  o = Options{};
  o.colours = default_colour_numbers(display);
  p.ui.colours = default_attributes(display);

  const std::string drive(1, static_cast<char>('A' + p.shell.program_drive));
  const std::string package = drive + ":\\KELVOR94";
  o.package_dir = package;
  // A federal module installed beside us lends its settings.
  const std::string federal = screen::build_path(o.package_dir, std::string(kFederalCode) + "94", ".OPT");
  if (std::FILE* file = p.machine.drives.open_as_spelled(federal)) {
    OptionsEnv env{p.machine.drives, p.ui.colours, display};
    read_options(o, file, env);
    std::fclose(file);
    if (o.print.form_print_mode > '3') o.print.form_print_mode = '1';
    o.federal_dir = o.data_dir;
    o.package_dir = package;
  } else {
    o.federal_dir = p.shell.program_dir;
    o.package_dir = p.shell.program_dir;
  }

  if (p.shell.program_drive != 0) {
    o.data_dir = p.shell.program_dir;
    o.temp_dir = p.shell.program_dir;
    o.print.print_path = p.shell.program_dir;
  } else {
    o.data_dir = "B:\\";
    o.temp_dir = "A:\\";
    o.print.print_path = "B:\\";
  }
  o.temp_file_mode = p.machine.drives.total_space(drive[0]) > 1999999 ? 2 : 1;
  p.ui.title_code = o.title_code;

  const bool driver_loaded = print::load_driver(p.forms) == 1;
  p.ui.attr = p.ui.colours.screen;
  screen::clear_window(p.ui, 0, 1, 1, 25, 80);
  screen::show_message(p.ui, msg::kOptionsDefaulted);
  // A missing driver's message would have been cleared with the screen: it
  // comes after the defaults' message, once that one has been seen.
  if (!driver_loaded) screen::show_message_after(p.ui, msg::kNoDriver);
}

}  // namespace ny94::shell
