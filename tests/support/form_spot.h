// Where a field of a form stands on the delivered screens: the keys that
// take form entry's cursor there from the top of the form (Alt+page, then
// Tab over the stops before it) and its row and column.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/headless_console.h"
#include "platform/machine.h"
#include "screen/screenfile.h"
#include "screen/ui.h"

namespace ny94::test {

struct FormSpot {
  std::string keys;
  int row = 0, column = 0;
};

// `program_dir` holds the delivered data files.
inline FormSpot form_spot(const std::filesystem::path& program_dir, int form, int field) {
  platform::Machine m;
  m.console = std::make_unique<platform::HeadlessConsole>();
  m.drives = platform::Drives("C=/");
  m.drives.change_directory(m.drives.dos_path_of(program_dir.string()));
  screen::Ui ui(m);
  auto s = std::make_unique<screen::Screen>(ui);
  screen::lay_out_records(*s, true);
  EXPECT_EQ(screen::load_catalogue(*s), 1);
  EXPECT_EQ(screen::load_screen(*s, form), 1);
  for (int page = 1; page <= s->forms[form].pages; ++page) {
    const screen::PageRange r = screen::page_range(*s, form, page);
    if (field < r.first_field || field >= r.end_field) continue;
    FormSpot at{"{ALT-" + std::to_string(page) + "}"};
    for (int i = r.first_field; i < field; ++i)
      if (!s->store.forms.fields[i].is_protected()) at.keys += "{TAB}";
    at.row = s->store.forms.fields[field].row;
    at.column = s->store.forms.fields[field].column;
    return at;
  }
  ADD_FAILURE() << "field " << field << " is on no page of form " << form;
  return {};
}

}  // namespace ny94::test
