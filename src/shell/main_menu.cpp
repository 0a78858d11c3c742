// The main menu and the return menu: every activity starts here.
#include "base/message_numbers.h"
#include "platform/keys.h"
#include "screen/menu.h"
#include "screen/video.h"
#include "shell/program.h"
#include "shell/subsystems.h"

namespace ny94::shell {

namespace {

using namespace ny94::keys;

bool is_leave_key(int key) { return key == kEsc || key == 'Q' || key == 'q' || key == kF10; }

void set_up_menu_keys(Program& p) {
  screen::reset_keys(p.ui);
  screen::set_label(p.ui, 10, screen::kLabelReturn);
  screen::add_exit_key(p.ui, kEnter);
  screen::add_exit_key(p.ui, kEsc);
  p.ui.keys.page_keys = false;
}

// Clears the screen (sparing a showing message) in the message-line colour
// and draws the key bar and the menu pages.
void draw_menu(Program& p, int page) {
  p.ui.attr = p.ui.colours.message_line;
  screen::clear_window(p.ui, 0, 1, 1, p.ui.message_shown ? 23 : 25, 80);
  screen::draw_key_bar(p.ui);
  screen::select_form(p.screen, 0);
  screen::draw_page(p.screen, 0, 1, true);
  screen::draw_page(p.screen, 0, page, true);
}

// Menus leave the menu screen file as they found it; make sure the menus
// are the ones of NYSCRN1.S94 before drawing them.
void ensure_main_menus(Program& p) {
  if (p.ui.menu_file != "NYSCRN1.S94") {
    p.ui.menu_file = "NYSCRN1.S94";
    p.screen.forms[0].copies = 0;
  }
  screen::load_screen(p.screen, 0);
}

}  // namespace

void main_menu(Program& p) {
  bool redraw = true;
  for (;;) {
    set_up_menu_keys(p);
    if (redraw) {
      ensure_main_menus(p);
      draw_menu(p, 2);
      redraw = false;
    }
    int key;
    if (p.shell.prepressed_key) {
      key = p.shell.prepressed_key;
      p.shell.prepressed_key = 0;
    } else {
      key = screen::select_from_menu(p.screen, 2);
    }
    switch (key) {
      case '1': {
        const int remembered = p.ui.remembered_item;
        return_menu(p);
        p.ui.remembered_item = remembered;
        redraw = true;
        break;
      }
      case '2': {
        const int remembered = p.ui.remembered_item;
        const int result = print_returns(p, 'P');
        p.ui.remembered_item = remembered;
        redraw = result == 1 || result == kEsc;
        break;
      }
      case '4':
      case '5':
      case '6': {
        const int remembered = p.ui.remembered_item;
        if (key == '4') system_configuration(p);
        if (key == '5') file_utilities(p);
        if (key == '6') companion_programs(p);
        p.ui.remembered_item = remembered;
        redraw = true;
        break;
      }
      default:
        if (is_leave_key(key)) return;
        screen::show_message(p.ui, msg::kInvalidValue);
        break;
    }
  }
}

void return_menu(Program& p) {
  bool redraw = true;
  bool done = false;
  while (!done) {
    set_up_menu_keys(p);
    if (redraw) {
      ensure_main_menus(p);
      draw_menu(p, 3);
    }
    redraw = true;
    p.ui.remembered_item = 0;
    const int key = screen::select_from_menu(p.screen, 3);
    switch (key) {
      case '1':
      case 'A':
      case 'a':
      case 'N':
      case 'n': {
        if (!prepare_temp_file(p, 20000)) break;
        clear_return(p);
        new_return(p, key == '1' ? 1 : (key == 'A' || key == 'a') ? 2 : 3);
        done = true;
        break;
      }
      case '2':
        if (!prepare_temp_file(p, 12000)) break;
        clear_return(p);
        if (load_return(p) == 1) {
          form_entry(p, 0);
          done = true;
        } else {
          p.forms.ret.copies.empty = true;
        }
        break;
      case '3':
        if (!p.forms.ret.copies.return_in_memory()) {
          screen::show_message(p.ui, msg::kNoReturnLoaded);
          break;
        }
        if (p.options.temp_file_mode == 2 && !p.forms.temp.file) {
          p.forms.temp.forget();
          p.forms.temp.file = p.machine.drives.open(p.forms.temp.path, "r+b");
          if (!p.forms.temp.file) p.forms.temp.file = p.machine.drives.create_private(p.forms.temp.path);
          if (!p.forms.temp.file) {
            screen::show_message(p.ui, msg::kNoReturnLoaded);
            break;
          }
        }
        form_entry(p, 0);
        done = true;
        break;
      default:
        if (is_leave_key(key)) {
          done = true;
          break;
        }
        screen::show_message(p.ui, msg::kInvalidValue);
        redraw = false;
        break;
    }
  }
  close_all_files(p);
}

}  // namespace ny94::shell
