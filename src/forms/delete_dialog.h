// The delete dialog (Alt+D, or "2" in the form-entry menu): the preparer
// marks copies in the return forms list and confirms; every marked copy
// goes with all copies attached below it.  The main return cannot go.
#pragma once
#include <vector>

namespace ny94::model {
struct Session;
}

namespace ny94::forms {

// What the dialog returns: the list was closed with Enter (whatever was
// deleted; the caller recalculates the whole return), or left with Esc or
// F10.
constexpr int kDeleteListClosed = -1;
constexpr int kDeleteListLeft = -2;

int delete_dialog(model::Session& forms);

// Deletes the copies whose rows are marked (a blank is unmarked); `copies`
// holds each row's copy index, row 0 the main return.  1 when at least one
// copy went, else 0: the main return marked (message 9), nothing marked, or
// "No" to the question.
int delete_marked_copies(model::Session& forms, const std::vector<int>& copies, const std::vector<char>& marks);

}  // namespace ny94::forms
