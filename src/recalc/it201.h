// The resident returns: the IT-201 and the short resident return, each
// computed from federal income to refund or balance due.
#pragma once

namespace ny94::model {
struct Session;
}

namespace ny94::recalc {

void compute_it201(model::Session& forms);
void compute_short_resident(model::Session& forms);

}  // namespace ny94::recalc
