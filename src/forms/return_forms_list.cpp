#include "forms/return_forms_list.h"

#include <cstring>
#include <string>

#include "model/copies.h"
#include "model/session.h"
#include "screen/screenfile.h"

namespace ny94::forms {

using namespace model;
using namespace widgets;

void forms_list_frame(PickList& p) {
  p.top_row = 3;
  p.left_column = 4;
  p.bottom_row = 23;
  p.right_column = 78;
  p.first_item_row = 5;
  p.visible_rows = 17;
  p.mark_column = 6;
}

PickList return_forms_pick_list(const Session& f, int underlay_page, std::vector<int>& copies) {
  PickList p;
  forms_list_frame(p);
  p.text_column[0] = 8;
  p.text_column[1] = 42;
  p.text_column[2] = 55;
  p.text_column[3] = 60;
  p.underlay_page = static_cast<uint8_t>(underlay_page);
  copies = copies_in_display_order(f);
  for (const int copy : copies) {
    const CopyEntry& e = f.ret.copies.entries[static_cast<size_t>(copy)];
    PickRow row;
    row.set_text(0, f.screen.forms[e.form].title);
    if (copy != 0) {
      row.set_text(1, f.screen.forms[e.parent_form].name);
      row.set_text(2, std::string(e.label.data(), strnlen(e.label.data(), 3)));
      row.set_text(3, std::string(e.description.data(), e.description.size()));
    }
    p.rows.push_back(row);
  }
  p.last_row = static_cast<int16_t>(p.rows.size() - 1);
  return p;
}

std::optional<ReturnFormsSelection> select_return_forms(Session& f, int underlay_page, bool digit_marks) {
  ReturnFormsSelection chosen;
  PickList p = return_forms_pick_list(f, underlay_page, chosen.copies);
  if (p.rows.empty()) return std::nullopt;
  p.multi_mark = true;
  p.digit_marks = digit_marks;
  p.search = false;
  screen::select_form(f.screen, 0);
  if (run_pick_list(f, p) < 0) return std::nullopt;
  for (const PickRow& row : p.rows) chosen.marks.push_back(row.mark);
  return chosen;
}

}  // namespace ny94::forms
