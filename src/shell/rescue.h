// Keeping an unsaved return when the program is ended from outside (the
// terminal closed, SIGHUP, SIGTERM), and offering it at the next start.
// The kept return is a return file in the data directory named after the
// return with the extension ".RNY" (no listing of returns shows it),
// readable by its owner only.
#pragma once
#include <string>

namespace ny94::shell {

struct Program;

constexpr const char* kKeptExt = ".RNY";
// The file name of a return without a name.
constexpr const char* kKeptUnnamed = "NONAME$$";

// Writes the unsaved return in memory, when there is one, to its kept
// file (replacing it safely), then closes and removes the temp work file.
// True when a return was kept.
bool keep_unsaved_return(Program& p);

// The program's answer to SIGHUP and SIGTERM: keeps the return and ends
// the process (exit status 128 + the signal).
[[noreturn]] void end_on_signal(Program& p, int sig);

// At start: when the data directory holds a kept return, asks "An unsaved
// return was kept when the program ended. Open it?"; "yes" loads it (as
// not saved, under its name) into form entry and removes the kept file,
// "no" removes it.  A kept file that does not load stays where it is.
void offer_kept_return(Program& p);

}  // namespace ny94::shell
