#include "forms/copy_chooser.h"

#include <cstdio>
#include <string>
#include <vector>

#include "base/message_numbers.h"
#include "model/copies.h"
#include "model/session.h"
#include "widgets/picklist.h"
#include "screen/menu.h"
#include "screen/video.h"

namespace ny94::forms {

using namespace model;
using namespace widgets;
namespace {

constexpr uint8_t kTop = 7, kLeft = 25, kBottom = kTop + kChooserVisibleRows + 1, kRight = 55;

std::string row_text(int row, const std::string& what) {
  char number[16];
  std::snprintf(number, sizeof number, "%2d.", row + 1);
  return std::string(number) + " " + what;
}

// Runs the list over the copies and `new_rows` "New Copy" rows; the chosen
// row, or -1.  The row chosen is remembered for the next visit: the one
// after it, or the first once the last was taken.
int choose(Session& f, int form, const std::vector<int>& copies, int new_rows) {
  PickList p;
  p.top_row = kTop;
  p.left_column = kLeft;
  p.bottom_row = kBottom;
  p.right_column = kRight;
  p.first_item_row = kTop + 1;
  p.visible_rows = kChooserVisibleRows;
  p.mark_column = kLeft + 2;
  p.text_column[0] = kLeft + 4;
  for (const int copy : copies) {
    const CopyEntry& c = f.ret.copies.entries[static_cast<size_t>(copy)];
    PickRow row;
    row.set_text(0, row_text(static_cast<int>(p.rows.size()), std::string(c.description.data(), c.description.size())));
    p.rows.push_back(row);
  }
  for (int i = 0; i < new_rows; ++i) {
    PickRow row;
    row.set_text(0, row_text(static_cast<int>(p.rows.size()), "New Copy"));
    p.rows.push_back(row);
  }
  const int last = static_cast<int>(p.rows.size()) - 1;
  p.last_row = static_cast<int16_t>(last);
  const int cursor = f.chooser_row > last ? 0 : f.chooser_row;
  p.cursor = static_cast<int16_t>(cursor);
  p.top = static_cast<int16_t>(cursor + 1 > kChooserVisibleRows ? cursor : 0);

  // The list is titled with the form's name in its top border.
  p.title = f.screen.forms[form].name;

  const int chosen = run_pick_list(f, p);
  if (chosen < 0 || chosen > last) return -1;
  f.chooser_row = chosen == last ? 0 : chosen + 1;
  return chosen;
}

}  // namespace

int copy_chooser_for_line(Session& f, int form, int parent_copy, int line) {
  const CopyEntry& parent = f.ret.copies.entries[static_cast<size_t>(parent_copy)];
  std::vector<int> on_line;
  for (const int copy : copies_of(f, form)) {
    const CopyEntry& c = f.ret.copies.entries[static_cast<size_t>(copy)];
    if (c.parent_form == parent.form && c.parent_copy == parent.copy_number &&
        (c.parent_line == line || c.second_parent_line == line)) {
      on_line.push_back(copy);
    }
  }
  const screen::FormEntry& e = f.screen.forms[form];
  const int new_rows = e.max_copies > e.copies ? e.max_copies - e.copies : 0;
  if (on_line.empty() && new_rows == 0) {
    screen::show_message(f.ui, msg::kMaxCopies);
    return -1;
  }
  const int row = choose(f, form, on_line, new_rows);
  if (row < 0) return -1;
  if (row < static_cast<int>(on_line.size())) return on_line[static_cast<size_t>(row)];
  return attach_copy(f, form, parent_copy, line);
}

int copy_chooser_all(Session& f, int form) {
  const std::vector<int> copies = copies_of(f, form);
  if (copies.empty()) return -1;
  const int row = choose(f, form, copies, 0);
  return row < 0 ? -1 : copies[static_cast<size_t>(row)];
}

}  // namespace ny94::forms
