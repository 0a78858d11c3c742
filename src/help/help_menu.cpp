#include "help/help_menu.h"

#include "help/audit.h"
#include "help/viewer.h"
#include "model/copies.h"
#include "screen/menu.h"
#include "screen/screenfile.h"

namespace ny94::help {

void show_topic(model::Session& f, int topic, const char* file, int page) {
  HelpText text;
  if (load_text(f, topic, file, text)) view_text(f, text, page);
}

void show_form_topic(model::Session& f, int form, int page, int row) {
  HelpText text;
  if (load_text(f, form, kFormHelpFile, text)) view_text_from_line(f, text, text.row_line(page, row));
}

void help_menu(model::Session& f, int form, int page) {
  // F1 came from field input: the cursor still stands on the preparer's line.
  const int row = f.ui.machine.video.cursor_row;
  screen::help_menu(f.screen, [&](int key) {
    switch (key) {
      case '1': show_form_topic(f, form, page, row); return true;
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
  // The menus and the audit's recalculation used the screen tables and the
  // loaded copies: form entry's form and copy are made current again.
  if (form >= 1 && screen::load_screen(f.screen, form)) {
    screen::select_form(f.screen, form);
    if (form > 3) model::select_copy(f, form, f.shown_copy);
  }
}

void install_help_commands(model::EntryCommands& c) {
  c.help = [](model::Session& f, int form, int page) { help_menu(f, form, page); };
  c.audit_report = [](model::Session& f) { audit_report(f); };
}

}  // namespace ny94::help
