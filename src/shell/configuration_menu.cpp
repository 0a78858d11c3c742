// The system configuration menu, and its two screens that only edit texts:
// the paid preparer and the title code.
#include <string>

#include "base/message_numbers.h"
#include "platform/keys.h"
#include "screen/menu.h"
#include "screen/video.h"
#include "shell/configuration.h"
#include "shell/menu_screens.h"
#include "shell/program.h"
#include "shell/subsystems.h"

namespace ny94::shell {

namespace {

using namespace ny94::keys;

constexpr int kMenuPage = 2;
constexpr int kPreparerPage = 5;
constexpr int kTitlePage = 11;

// The menu on a cleared screen (sparing a message on row 24).
void draw_menu(Program& p) {
  p.ui.attr = p.ui.colours.message_line;
  screen::clear_window(p.ui, 0, 1, 1, p.ui.message_shown ? 23 : 25, 80);
  screen::draw_key_bar(p.ui);
  screen::select_form(p.screen, 0);
  screen::draw_page(p.screen, 0, 1, true);
  screen::draw_page(p.screen, 0, kMenuPage, true);
}

}  // namespace

void preparer_screen(Program& p) {
  Options& o = p.options;
  begin_dialog_screen(p);
  PageFields fields(p.screen, kPreparerPage);
  std::string* const texts[] = {&o.preparer_name, &o.firm_name, &o.address, &o.city, &o.state,
                                &o.zip, &o.firm_id, &o.preparer_ssn, &o.preparer_phone};
  fields.set(0, std::string(1, o.preparer_code));
  for (int i = 0; i < 9; ++i) fields.set(i + 1, *texts[i]);
  run_dialog_screen(p, kPreparerPage);
  o.preparer_code = fields.character(0);
  for (int i = 0; i < 9; ++i) *texts[i] = padded(fields.text(i + 1), texts[i]->size());
}

void title_code_screen(Program& p) {
  begin_dialog_screen(p);
  screen::add_exit_key(p.ui, kEnter);
  PageFields fields(p.screen, kTitlePage);
  fields.set(0, p.options.title_code);
  run_dialog_screen(p, kTitlePage);
  p.options.title_code = padded(fields.text(0), 5);
  p.ui.title_code = p.options.title_code;
}

void system_configuration(Program& p) {
  const int caller_item = p.ui.remembered_item;
  if (use_menu_file(p, "NYSCRN3.S94")) {
    p.ui.remembered_item = p.shell.configuration_item;
    draw_menu(p);
    for (;;) {
      reset_menu_keys(p);
      screen::draw_key_bar(p.ui);
      screen::select_form(p.screen, 0);
      const int key = screen::select_from_menu(p.screen, kMenuPage);
      p.shell.configuration_item = p.ui.remembered_item;
      if (key == kEsc || key == kF10 || key == 'Q' || key == 'q') break;
      if (key < '1' || key > '4') {
        screen::show_message(p.ui, msg::kInvalidValue);
        continue;
      }
      const screen::Colours colours = p.ui.colours;
      screen::Rectangle saved;
      screen::save_rect(p.ui, 3, 7, 22, 76, saved);
      switch (key) {
        case '1': directories_screen(p); break;
        case '2': colours_screen(p); break;
        case '3': preparer_screen(p); break;
        default: title_code_screen(p); break;
      }
      screen::restore_rect(p.ui, 3, 7, 22, 76, saved);
      // New colours show at once: the whole menu is drawn again in them.
      // Page 1 shows a new title code on row 1.
      if (p.ui.colours != colours) {
        draw_menu(p);
      } else {
        screen::draw_page(p.screen, 0, 1, true);
      }
    }
  }
  use_menu_file(p, "NYSCRN1.S94");
  p.ui.remembered_item = caller_item;
}

}  // namespace ny94::shell
