// F1 on the menus and set-up screens: the help topic of each screen, by menu
// file and page, shown in the help viewer.
#include <string_view>

#include "help/help_menu.h"
#include "shell/program.h"
#include "shell/subsystems.h"

namespace ny94::shell {

namespace {

struct ScreenTopic {
  std::string_view menu_file;
  int first_page, last_page;  // menu pages
  const char* help_file;
  int help_page;
};

// Pages of the help files: NYSCRN1.H94 1 the menus, 2 the keys of form
// entry, 3 amounts and dates, 5 saving and loading, 7 the configuration,
// 8 the file utilities, 9 the letters; NYSCRN2.H94 4 printing, 8 printer
// set-up and print options.
constexpr ScreenTopic kTopics[] = {
    {"NYSCRN1.S94", 2, 3, help::kMenuHelpFile, 1},       // main menu, tax return menu
    {"NYSCRN1.S94", 4, 5, help::kMenuHelpFile, 5},       // save dialog, file exists
    {"NYSCRN1.S94", 7, 7, help::kMenuHelpFile, 2},       // calculator
    {"NYSCRN1.S94", 9, 9, help::kMenuHelpFile, 5},       // the list of returns
    {"NYSCRN1.S94", 11, 11, help::kMenuHelpFile, 2},     // the forms list
    {"NYSCRN1.S94", 14, 15, help::kMenuHelpFile, 8},     // file utilities, copy or move
    {"NYSCRN1.S94", 16, 16, help::kMenuHelpFile, 2},     // form entry menu
    {"NYSCRN1.S94", 18, 23, help::kMenuHelpFile, 8},     // the file utilities' lists
    {"NYSCRN1.S94", 24, 24, help::kMenuHelpFile, 2},     // the forms of the return
    {"NYSCRN1.S94", 29, 29, help::kMenuHelpFile, 5},     // change drive/path
    {"NYSCRN1.S94", 30, 30, help::kMenuHelpFile, 2},     // sort statement lines
    {"NYSCRN2.S94", 2, 2, help::kPrintingHelpFile, 4},   // print menu
    {"NYSCRN2.S94", 3, 10, help::kPrintingHelpFile, 8},  // printer set-up, print options
    {"NYSCRN3.S94", 2, 8, help::kMenuHelpFile, 7},       // configuration, other programs
    {"NYSCRN3.S94", 9, 10, help::kMenuHelpFile, 1},      // return summary, help menu
    {"NYSCRN3.S94", 11, 11, help::kMenuHelpFile, 7},     // title code
    {"NYSCRN4.S94", 2, 12, help::kMenuHelpFile, 9},      // letters
};

}  // namespace

bool screen_help_topic(std::string_view menu_file, int page, const char*& help_file, int& help_page) {
  for (const ScreenTopic& t : kTopics) {
    if (t.menu_file == menu_file && page >= t.first_page && page <= t.last_page) {
      help_file = t.help_file;
      help_page = t.help_page;
      return true;
    }
  }
  return false;
}

void install_screen_help(Program& p) {
  p.ui.screen_help = [&p](int page) {
    const char* file = help::kMenuHelpFile;
    int help_page = 1;  // a screen without a topic of its own: how the menus work
    screen_help_topic(p.ui.menu_file, page, file, help_page);
    help::show_topic(p.forms, 0, file, help_page);
  };
}

}  // namespace ny94::shell
