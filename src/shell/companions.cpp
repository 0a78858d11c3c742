// The companion programs menu and its set-up screen, with the search that
// fills in a program's directories from its code.
#include <string>

#include "base/message_numbers.h"
#include "platform/keys.h"
#include "screen/menu.h"
#include "screen/text.h"
#include "screen/video.h"
#include "shell/configuration.h"
#include "shell/menu_screens.h"
#include "shell/program.h"
#include "shell/subsystems.h"

namespace ny94::shell {

namespace {

using namespace ny94::keys;

constexpr int kMenuPage = 7;
constexpr int kSetUpPage = 8;
constexpr int kEntries = 3;
// Page 8: the package directory, then code, program and data directory of
// each entry.
constexpr int kFirstEntryField = 1;
constexpr int kFieldsPerEntry = 3;

// When the entry's program directory is blank and its code is not: the
// program's own directory at the root of the program drive, else the
// program directory, whichever holds code + "94.EXE".
void fill_program_directories(Program& p, PageFields& fields, int entry) {
  const int code_field = kFirstEntryField + entry * kFieldsPerEntry;
  const std::string code = fields.text(code_field);
  if (code.empty() || code[0] == ' ' || fields.character(code_field + 1) != ' ') return;
  const std::string c = upper_text(fields.trimmed(code_field));
  fields.set(code_field, c);
  const std::string program = c + "94.EXE";
  const std::string own = std::string(1, static_cast<char>('A' + p.shell.program_drive)) + ":\\" + c + "94";
  std::string found;
  if (p.machine.drives.exists(screen::build_path(own, program))) {
    found = own;
  } else if (p.machine.drives.exists(screen::build_path(p.shell.program_dir, program))) {
    found = p.shell.program_dir;
  }
  if (found.empty()) return;
  fields.set(code_field + 1, found);
  fields.set(code_field + 2, found);
}

void set_up_screen(Program& p) {
  Options& o = p.options;
  begin_dialog_screen(p);
  PageFields fields(p.screen, kSetUpPage);
  fields.set(0, o.package_dir);
  for (int k = 0; k < kEntries; ++k) {
    const OtherState& e = o.other_states[static_cast<size_t>(k)];
    fields.set(kFirstEntryField + k * kFieldsPerEntry, e.code);
    fields.set(kFirstEntryField + k * kFieldsPerEntry + 1, e.program_dir);
    fields.set(kFirstEntryField + k * kFieldsPerEntry + 2, e.data_dir);
  }
  // Leaving a code field looks for its program; the fields are drawn again
  // whatever it found.
  p.forms.editor.dialog_check = [&p, &fields](widgets::Widgets&, int field) {
    const int i = field - fields.field_number(0) - kFirstEntryField;
    if (i >= 0 && i % kFieldsPerEntry == 0 && i / kFieldsPerEntry < kEntries) {
      fill_program_directories(p, fields, i / kFieldsPerEntry);
      screen::draw_page_fields(p.screen, 0, kSetUpPage);
    }
    return 1;
  };
  run_dialog_screen(p, kSetUpPage);
  p.forms.editor.dialog_check = nullptr;
  o.package_dir = fields.trimmed(0).substr(0, kDirectoryWidth);
  for (int k = 0; k < kEntries; ++k) {
    OtherState& e = o.other_states[static_cast<size_t>(k)];
    e.code = padded(fields.text(kFirstEntryField + k * kFieldsPerEntry), 2);
    e.program_dir = padded(fields.text(kFirstEntryField + k * kFieldsPerEntry + 1), 25);
    e.data_dir = padded(fields.text(kFirstEntryField + k * kFieldsPerEntry + 2), 25);
  }
}

}  // namespace

void companion_programs(Program& p) {
  if (use_menu_file(p, "NYSCRN3.S94")) {
    PageFields codes(p.screen, kMenuPage);
    p.ui.remembered_item = 0;
    p.ui.attr = p.ui.colours.message_line;
    screen::clear_window(p.ui, 0, 1, 1, p.ui.message_shown ? 23 : 25, 80);
    for (;;) {
      reset_menu_keys(p);
      for (int k = 0; k < kEntries; ++k) codes.set(k, p.options.other_states[static_cast<size_t>(k)].code);
      screen::draw_key_bar(p.ui);
      screen::select_form(p.screen, 0);
      screen::draw_page(p.screen, 0, 1, true);
      screen::draw_page(p.screen, 0, kMenuPage, true);
      screen::Rectangle saved;
      screen::save_rect(p.ui, 3, 4, 22, 78, saved);
      const int key = screen::select_from_menu(p.screen, kMenuPage);
      if (key == kEsc || key == kF10 || key == 'Q' || key == 'q') break;
      if (key >= '1' && key <= '3') {
        const OtherState& e = p.options.other_states[static_cast<size_t>(key - '1')];
        start_companion(p, e.program_dir, e.code);
      } else if (key == 'F') {
        start_companion(p, p.options.package_dir, settings::kFederalCode);
      } else if (key == 'I') {
        set_up_screen(p);
      } else {
        screen::show_message(p.ui, msg::kInvalidValue);
      }
      screen::restore_rect(p.ui, 3, 4, 22, 78, saved);
    }
  }
  use_menu_file(p, "NYSCRN1.S94");
  p.ui.remembered_item = 0;
}

}  // namespace ny94::shell
