// The form computations arrive with the tax computation work; until then a
// recalculation leaves every amount as it was typed.
#include "recalc/recalc.h"

namespace ny94::recalc {

void recalc_copy(forms::Forms&, int) {}
void recalc_all(forms::Forms&) {}
void show_result_line(forms::Forms&) {}

}  // namespace ny94::recalc
