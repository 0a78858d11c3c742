#include "recalc/recalc_assert.h"

#include "model/consistency_check.h"

namespace ny94::recalc {

void recalc_assert_failed(const model::Session&, std::string_view check, int line) {
  throw model::ConsistencyCheck(kRecalcModule, check, line);
}

}  // namespace ny94::recalc
