// The recalculation driver with the computation of one copy handed in, so
// that the order in which copies are computed does not depend on which
// computations exist.  recalc_copy and recalc_all use compute_form.
#pragma once
#include <functional>

namespace ny94::model {
struct Session;
}

namespace ny94::recalc {

using ComputeCopy = std::function<void(model::Session& forms, int copy_index)>;

void recalc_copy_with(model::Session& forms, int copy_index, const ComputeCopy& compute);
void recalc_all_with(model::Session& forms, const ComputeCopy& compute);

}  // namespace ny94::recalc
