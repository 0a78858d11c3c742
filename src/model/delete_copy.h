// Taking copies out of the return: a copy goes with every copy attached
// below it, the lines it fed on its parent are cleared or kept, its form's
// later copies move up one number, and then the copy list is closed up and
// every parent line pointed at its copy again.  Call delete_copy once or
// more, then compact_copy_list; nothing else may run in between, because a
// deleted entry (form 0) is only a mark until the list is compacted.
//
// The delete dialog, the empty statement left by the preparer and the tax
// computation worksheet that no longer applies all go through these.
#pragma once

namespace ny94::model {

struct Session;

// Deletes copy `d` and its descendants, depth first.  With `clear_lines`
// the parent's lines that the copy fed become 0 (amount kinds); without,
// they keep their values.  When the copy shown on screen goes, the shown
// copy becomes its parent.
void delete_copy(Session& forms, int d, bool clear_lines);

// Takes copy `d` out of its form's chain and renumbers the later copies of
// that form (with the earnings tax postings of the NYC-203 and Y-203 and
// the children that name them).
void unchain_copy(Session& forms, int d);

// Removes the deleted entries, renumbers every copy index (the shown copy's
// too), then relinks.
void compact_copy_list(Session& forms);

// Sets every parent line's flag byte to the index of the copy attached
// there.
void relink_parent_lines(Session& forms);

}  // namespace ny94::model
