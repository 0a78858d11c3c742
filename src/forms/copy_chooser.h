// The copy choosers: pick lists of the copies of a multi-copy form, either
// those attached to one line (with "New Copy" rows for the copies still
// allowed) or all of them.
#pragma once

namespace ny94::model {
struct Session;
}

namespace ny94::forms {

// Rows where the chooser list opens (more rows scroll).
constexpr int kChooserVisibleRows = 13;

// The copy of `form` chosen among those on line `line` of copy
// `parent_copy`, or the new copy attached there from a "New Copy" row
// (-2 when attaching showed a message); -1 when the preparer escapes or the
// line can take no copy at all (message 22).
int copy_chooser_for_line(model::Session& forms, int form, int parent_copy, int line);

// The copy of `form` chosen among all its copies; -1 when the preparer
// escapes or there is none.
int copy_chooser_all(model::Session& forms, int form);

}  // namespace ny94::forms
