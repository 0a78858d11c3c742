// The resident returns: the IT-201 and the short resident return, each
// computed from federal income to refund or balance due.
#pragma once

namespace ny94::forms {
struct Forms;
}

namespace ny94::recalc {

void compute_it201(forms::Forms& forms);
void compute_short_resident(forms::Forms& forms);

}  // namespace ny94::recalc
