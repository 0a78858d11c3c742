// Everything form entry and the layers above it work on: the screen layer,
// the settings, the return in memory and the temp work file.  One per
// Program; the computations, return files, printing and the rest take it.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "forms/entry_commands.h"
#include "forms/return_data.h"
#include "screen/screenfile.h"
#include "screen/ui.h"
#include "settings/options.h"

namespace ny94::forms {

struct Forms;

// State of the field editor shared by every field and dialog.
struct EditorState {
  bool insert_mode = false;       // "INS" at row 24, column 65 while on
  bool form_entry_active = false; // PgUp and PgDn end input (form pages)
  int dialog_exit_code = 0;       // dialog entry returns it when Tab/Enter wraps; 0 = none
  // A dialog's own check of the fields its rules leave alone (the
  // companion-program set-up screen sets it); 1 accepted, 0 rejected with
  // a message shown.  Unset: such fields are accepted.
  std::function<int(Forms&, int field)> dialog_check;
};

// State the pick list keeps between runs: the type-ahead search text and
// the caller's mark character.
struct PickState {
  std::string search = std::string(18, ' ');
  int search_position = 0;
  char mark = static_cast<char>(251);  // check mark
};

// The listing of return files the pickers share.  It is kept between
// pickers and read again when `reread` is set: at start-up and by anything
// that may change the files (saving under a new name, the utilities ...).
struct ReturnDirectory {
  struct Entry {
    std::string name;    // file name before the first ".", at most 8 characters
    uint16_t date = 0;   // DOS file date
    uint16_t time = 0;   // DOS file time
  };
  std::vector<Entry> entries;
  bool reread = true;
};

struct Forms {
  Forms(screen::Screen& s, settings::Options& o) : screen(s), ui(s.ui), machine(s.ui.machine), options(o) {}
  Forms(const Forms&) = delete;
  Forms& operator=(const Forms&) = delete;

  screen::Screen& screen;
  screen::Ui& ui;
  platform::Machine& machine;
  settings::Options& options;
  ReturnData ret;
  TempWorkFile temp;
  EditorState editor;
  PickState pick;
  ReturnDirectory directory;
  EntryCommands commands = pending_entry_commands();
  // Form entry's shared state: 0 none, 1 back to the main form, 2 leave.
  int loop_request = 0;
  int chooser_row = 0;  // where the copy chooser opens
  // Copy index of the copy form entry shows (0: the main return).  The
  // computations leave alone what the preparer is looking at.
  int shown_copy = 0;
  // Set by the program: puts the terminal back before a consistency check
  // ends the process.
  std::function<void()> restore_terminal;
};

}  // namespace ny94::forms
