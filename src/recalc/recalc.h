// The recalculation driver: which copies are computed and in which order.
#pragma once

namespace ny94::model {
struct Session;
}

namespace ny94::recalc {

// Recomputes one copy and every ancestor up to the main return.
void recalc_copy(model::Session& forms, int copy_index);
// Recomputes the whole return: every copy from the highest index down to
// the main return, then every supporting copy again from index 1 up.
void recalc_all(model::Session& forms);
// The return's key amounts on the message line, after a recalculation.
void show_result_line(model::Session& forms);

}  // namespace ny94::recalc
