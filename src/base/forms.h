// Form numbers every layer speaks of.
#pragma once

namespace ny94::base {

// Forms 1 to 3 are the main returns (IT-201, IT-200, IT-203): a return holds
// exactly one of them, first in its copy list.
constexpr bool is_main_form(int form) { return form >= 1 && form <= 3; }

}  // namespace ny94::base
