#include "help/help_menu.h"

#include "help/audit.h"
#include "help/viewer.h"
#include "screen/menu.h"

namespace ny94::help {

void show_topic(model::Session& f, int topic, const char* file, int page) {
  HelpText text;
  if (load_text(f, topic, file, text)) view_text(f, text, page);
}

void help_menu(model::Session& f, int form, int page) {
  screen::help_menu(f.screen, [&](int key) {
    switch (key) {
      case '1': show_topic(f, form, kFormHelpFile, page); return true;
      case '2': audit_report(f); return true;
      case '3': show_topic(f, 0, kMenuHelpFile, 1); return true;
      case '4': show_topic(f, 0, kMenuHelpFile, 2); return true;
      case '5': show_topic(f, 0, kMenuHelpFile, 3); return true;
      case '6': show_topic(f, 0, kPrintingHelpFile, 4); return true;
      case '7': show_topic(f, 0, kMenuHelpFile, 5); return true;
      case '8': show_topic(f, 0, kMenuHelpFile, 6); return true;
      default: return false;
    }
  });
}

void install_help_commands(model::EntryCommands& c) {
  c.help = [](model::Session& f, int form, int page) { help_menu(f, form, page); };
  c.audit_report = [](model::Session& f) { audit_report(f); };
}

}  // namespace ny94::help
