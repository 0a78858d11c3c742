// Steps the credit forms and their attachments share: computing a form
// attached below the one being computed and taking the work area back, and
// reading the main return's kind and its check boxes.
#pragma once
#include <cstdint>

namespace ny94::model {
struct Session;
}

namespace ny94::recalc {

// The main form of the return in memory (1, 2 or 3).
int main_form_of(const model::Session& forms);

// Computes `child` when the return has a copy of it, then makes `self`'s
// record the one in the work area again; whether the child was computed.
bool compute_child(model::Session& forms, int child, int self);

// A box or one-character answer that holds nothing.
inline bool is_blank(int64_t c) { return c == ' ' || c == 0; }

}  // namespace ny94::recalc
