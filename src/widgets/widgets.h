// What the widgets (the pick list, field input and dialog entry) work on:
// the screen layer, the machine and the settings, and the state they keep
// between runs.  The return in memory extends it (model::Session), so every
// layer above hands its session to a widget directly.
#pragma once
#include <functional>
#include <string>

#include "screen/screenfile.h"
#include "screen/ui.h"
#include "settings/options.h"

namespace ny94::widgets {

struct Widgets;

// State of the field editor shared by every field and dialog.
struct EditorState {
  bool insert_mode = false;       // "INS" at row 24, column 65 while on
  bool form_entry_active = false; // PgUp and PgDn end input (form pages)
  int dialog_exit_code = 0;       // dialog entry returns it when Tab/Enter wraps; 0 = none
  bool stored = false;            // the last field input stored a changed value
  bool offer_new_directories = false;  // a directory that is not there may be made (settings)
  // A dialog's own check of the fields its rules leave alone (the
  // companion-program set-up screen sets it); 1 accepted, 0 rejected with
  // a message shown.  Unset: such fields are accepted.
  std::function<int(Widgets&, int field)> dialog_check;
};

// State the pick list keeps between runs: the type-ahead search text and
// the caller's mark character.
struct PickState {
  std::string search = std::string(18, ' ');
  int search_position = 0;
  char mark = static_cast<char>(251);  // check mark
};

struct Widgets {
  Widgets(screen::Screen& s, settings::Options& o) : screen(s), ui(s.ui), machine(s.ui.machine), options(o) {}
  Widgets(const Widgets&) = delete;
  Widgets& operator=(const Widgets&) = delete;

  screen::Screen& screen;
  screen::Ui& ui;
  platform::Machine& machine;
  settings::Options& options;
  EditorState editor;
  PickState pick;
  // Cleared when an edit or a check changes a stored value: the owner of the
  // values points it at its saved flag.
  bool* values_saved = nullptr;
  void mark_changed() {
    if (values_saved) *values_saved = false;
  }
};

}  // namespace ny94::widgets
