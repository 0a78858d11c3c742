// Making room for a return: the temp work file, clearing the return in
// memory, and a new return on one of the main forms.
#include <cctype>

#include "base/message_numbers.h"
#include "screen/menu.h"
#include "screen/video.h"
#include "shell/program.h"
#include "shell/subsystems.h"

namespace ny94::shell {

namespace {

void reset_copy_bookkeeping(Program& p) {
  for (int f = 1; f < screen::kFormCount; ++f) {
    screen::FormEntry& e = p.screen.forms[f];
    e.copies = 0;
    e.first_copy = 0;
    e.last_copy = 0;
    e.loaded_copy = 0;
  }
}

}  // namespace

int prepare_temp_file(Program& p, int64_t need) {
  platform::Drives& drives = p.machine.drives;
  drives.last_critical_error = platform::kNoCriticalError;
  if (p.forms.temp.file) {
    p.forms.temp.close();
    drives.remove(p.forms.temp.path);
  }
  p.forms.temp.forget();
  if (p.options.temp_file_mode == 1) return 1;
  p.forms.temp.file = drives.create_private(p.forms.temp.path);
  if (!p.forms.temp.file) {
    screen::show_message(p.ui, drives.last_critical_error != platform::kNoCriticalError ? msg::kTempDriveNotReady : msg::kInvalidTempDrive);
    return 0;
  }
  const char letter = p.options.temp_dir.empty() ? '@' : p.options.temp_dir[0];
  if (drives.free_space(letter) >= need) return 1;
  screen::show_message(p.ui, msg::kTempSpaceNeeded);
  return 0;
}

void clear_return(Program& p) {
  reset_copy_bookkeeping(p);
  p.forms.ret.posting.fill(0);
  p.forms.ret.scratch.fill(0);
  p.forms.ret.name = std::string(8, ' ');
  p.forms.ret.description = std::string(25, ' ');
  p.forms.ret.saved = true;
}

int begin_new_return(Program& p, int form) {
  p.forms.ret.saved = true;
  p.forms.ret.letter_created = 'N';
  p.forms.ret.statement_created = 'N';
  p.ui.message_shown = false;
  reset_copy_bookkeeping(p);

  p.forms.ret.copies.count = 0;
  p.forms.ret.copies.empty = true;
  p.screen.store.loaded_form = 0;
  p.screen.records.active_form = 0;
  p.screen.forms[form].copies = 0;

  if (!screen::load_screen(p.screen, form)) return 0;
  screen::select_form(p.screen, form);
  screen::blank_record(p.screen, form);

  model::CopyEntry& main = p.forms.ret.copies.entries[0];
  main = model::CopyEntry{};
  main.form = static_cast<uint8_t>(form);
  main.copy_number = 1;
  main.label = {' ', ' ', ' ', '\0'};
  main.next_copy = 0;
  main.level = 0;
  main.description.fill(' ');
  main.temp_position = -1;
  p.forms.ret.copies.empty = false;
  return 1;
}

void new_return(Program& p, int form) {
  if (begin_new_return(p, form)) {
    form_entry(p, 0);
  } else {
    screen::show_message(p.ui, msg::kProgramDisk);  // the form's screen could not be read
  }
}

void close_all_files(Program& p) { p.forms.temp.close(); }

void prepare_to_leave(Program& p) {
  p.ui.attr = p.ui.colours.screen;
  screen::clear_window(p.ui, 0, 1, 1, 25, 80);
  screen::set_cursor_hidden(p.ui, false);
  write_options(p.options, p.machine.drives);
  close_all_files(p);
}

void shut_down(Program& p) {
  prepare_to_leave(p);
  p.machine.drives.remove(p.forms.temp.path);
  screen::put_text(p.ui, 10, 28, "THANK YOU for using Kelvor");
  screen::put_text(p.ui, 19, 18, "REMEMBER TO BACKUP YOUR TAX RETURN DATA FILES.");
  p.machine.console->present(p.machine.video);
}

}  // namespace ny94::shell
