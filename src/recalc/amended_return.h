// The amended resident return (form 6): besides its computation, which the
// dispatcher calls, the two fills that copy the return in memory into the
// column as first reported (A) or the correct column (C).  Each activates
// form 6's record and reads the main return record.
#pragma once

namespace ny94::model {
struct Session;
}

namespace ny94::recalc {

void fill_reported_column(model::Session& forms);
void fill_correct_column(model::Session& forms);

}  // namespace ny94::recalc
