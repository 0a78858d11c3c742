// A plain note on the message line for a function that is not in this
// version yet: shown like a message (it stays until the next key) but
// without a bell.
#pragma once
#include <string_view>

#include "screen/ui.h"

namespace ny94::screen {

void show_unavailable(Ui& ui, std::string_view what);

// The status of a long operation ("Re-calculating..") in bright message
// colours over columns 1 to 54 of row 24, the cursor left where it was;
// an empty text clears those columns to the message line's colours.
void show_busy(Ui& ui, std::string_view status);

}  // namespace ny94::screen
