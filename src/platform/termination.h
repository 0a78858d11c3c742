// A request from outside to end the program: SIGHUP (the terminal closed)
// or SIGTERM.  The handler only notes the signal; the program acts on it
// where it waits for a key, with a whole call stack under it (it keeps the
// return in a rescue file there, which no signal handler could do).
#pragma once

namespace ny94::platform {

// Installs the handlers for SIGHUP and SIGTERM.  A second signal while the
// first is still waiting to be acted on ends the program at once.
void catch_termination_signals();
// Whether the handlers are installed: the program then ends its own way.
bool termination_caught();
// The signal that asked the program to end, 0 when none did.
int termination_requested();
// Notes a request as the handler does (the console, when the terminal is
// gone without a signal).
void request_termination(int sig);

}  // namespace ny94::platform
