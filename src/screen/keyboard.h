// Waiting for keys, with the clock and the lock indicators kept up to date.
#pragma once
#include "screen/ui.h"

namespace ny94::screen {

// Waits until a key is waiting (showing the screen, the clock and the lock
// indicators meanwhile); then clears a showing message.  Does not take the key.
void wait_for_key(Ui& ui);
// wait_for_key, then the key code.
int get_key(Ui& ui);
void lock_indicators(Ui& ui, bool force);
void show_clock(Ui& ui);

}  // namespace ny94::screen
