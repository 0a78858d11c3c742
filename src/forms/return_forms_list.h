// The return forms list: every copy of the return, one row each in display
// order, with its form's title, the name of the form it hangs on, its line
// label and its description (the main return shows its title only).  The
// jump list (Alt+R) picks one row; the selection lists of deleting and
// printing hand back a mark for each row.
#pragma once
#include <optional>
#include <vector>

#include "widgets/picklist.h"

namespace ny94::model {
struct Session;
}

namespace ny94::forms {

// The frame every list of forms uses: rows 3 to 23, columns 4 to 78, the
// items from row 5, 17 of them at a time, marks in column 6.
void forms_list_frame(widgets::PickList& p);

// The list's frame and rows over menu page `underlay_page`; `copies` gets
// the copy index of each row.
widgets::PickList return_forms_pick_list(const model::Session& forms, int underlay_page, std::vector<int>& copies);

struct ReturnFormsSelection {
  std::vector<int> copies;   // copy index of each row, row 0 the main return
  std::vector<char> marks;   // one per row; a blank is unmarked
};

// Selection mode: Space, "+", "-" and F9 mark, Enter with nothing marked
// marks the cursor row.  With `digit_marks` the digits mark too and the
// default mark is the caller's mark character.  Nothing when the preparer
// leaves the list with Esc or F10.
std::optional<ReturnFormsSelection> select_return_forms(model::Session& forms, int underlay_page, bool digit_marks);

}  // namespace ny94::forms
