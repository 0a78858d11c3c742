// A plain note on the message line for a function that is not in this
// version yet: shown like a message (it stays until the next key) but
// without a bell.
#pragma once
#include <string_view>

#include "screen/ui.h"

namespace ny94::screen {

void show_unavailable(Ui& ui, std::string_view what);

}  // namespace ny94::screen
