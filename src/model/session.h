// The return in memory as every layer from the computations up works on it:
// the widgets' context (screen layer, machine, settings), the return data,
// the temp work file, the listing of return files and the hooks by which
// form entry reaches the subsystems above it.  One per Program.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "model/entry_commands.h"
#include "model/return_data.h"
#include "widgets/widgets.h"

namespace ny94::model {

struct Session;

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
  // The directory and extension the entries were read from (upper case): a
  // listing of another directory is never taken for this one, even when a
  // file of the same first name stands in both.
  std::string read_from;
};

struct Session : widgets::Widgets {
  Session(screen::Screen& s, settings::Options& o) : Widgets(s, o) { values_saved = &ret.saved; }

  ReturnData ret;
  TempWorkFile temp;
  ReturnDirectory directory;
  EntryCommands commands = pending_entry_commands();
  // Form entry's shared state: 0 none, 1 back to the main form, 2 leave.
  int loop_request = 0;
  int chooser_row = 0;  // where the copy chooser opens
  // Copy index of the copy form entry shows (0: the main return).  The
  // computations leave alone what the preparer is looking at.
  int shown_copy = 0;
  // Shows the status of a long operation ("Re-calculating..") on the
  // message line; an empty text takes it away.  The program draws it; unset
  // (ny94tool), nothing is shown.
  std::function<void(std::string_view status)> show_status;
};

}  // namespace ny94::model
