// Entry points of the subsystems the menus reach.  Those whose own pieces of
// work have not landed yet draw nothing misleading and hand control straight
// back.
#pragma once
#include <string_view>

namespace ny94::shell {

struct Program;

// Print returns from the main menu; 1 or 27 asks for a redraw of the menu.
int print_returns(Program& p, char mode);
// The print menu and a job on the return in memory (F7 in form entry).
void print_current_return(Program& p);
// Points form entry's print command (F7) at print_current_return.
void install_print_commands(Program& p);
void system_configuration(Program& p);
void file_utilities(Program& p);
void companion_programs(Program& p);
// Lets the preparer pick a return and loads it: 1 loaded, 27 cancelled.
int load_return(Program& p);
// Form entry on a copy of the return in memory.
void form_entry(Program& p, int copy_index);
// Points form entry's commands (save, file utilities ...) at the subsystems
// that have landed.
void install_entry_commands(Program& p);
// F1 on every menu and set-up screen shows that screen's help topic.
void install_screen_help(Program& p);
// The help file and page of a menu page; false when it has none of its own.
bool screen_help_topic(std::string_view menu_file, int page, const char*& help_file, int& help_page);

}  // namespace ny94::shell
