#include "platform/termination.h"

#include <signal.h>

#include <csignal>
#include <initializer_list>

namespace ny94::platform {
namespace {

// The one value a signal handler may set: the program reads it where it
// waits for a key.
volatile std::sig_atomic_t requested = 0;
volatile std::sig_atomic_t caught = 0;

void note_signal(int sig) {
  if (requested != 0) {
    // Asked twice: the first request was never reached, so end now.
    ::signal(sig, SIG_DFL);
    ::raise(sig);
    return;
  }
  requested = sig;
}

}  // namespace

void catch_termination_signals() {
  caught = 1;
  for (int sig : {SIGHUP, SIGTERM}) {
    struct sigaction sa {};
    sa.sa_handler = note_signal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = 0;   // not restarted: a wait for input returns at once
    ::sigaction(sig, &sa, nullptr);
  }
}

int termination_requested() { return requested; }

bool termination_caught() { return caught != 0; }

void request_termination(int sig) {
  if (requested == 0) requested = sig;
}

}  // namespace ny94::platform
