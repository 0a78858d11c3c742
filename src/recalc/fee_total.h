// The return's preparation fee: for every form, the copies in the return
// times that form's fee of the configuration.
#pragma once
#include <cstdint>

namespace ny94::model {
struct Session;
}

namespace ny94::recalc {

// The fee of the return in memory, in cents.
int64_t fee_total(const model::Session& forms);
// Stores the fee into the return; the main-return computations end with it.
void refresh_fee_total(model::Session& forms);

}  // namespace ny94::recalc
