// How the program ends on a failed consistency check: the way the C
// library's assert and abort end a program.  Only the program's top calls
// this; the engine itself reports the check to its caller.
#pragma once
#include <functional>

namespace ny94::shell {

// What abort's "abnormal program termination" leaves as the exit code.
constexpr int kAbnormalTermination = 3;

// Runs `body` and gives its result.  When a consistency check fails in it,
// `restore` (when set) puts the terminal back, "Assertion failed: <check>,
// file <module>, line <line>" and "abnormal program termination" go to the
// error stream, and the process ends with kAbnormalTermination at once,
// leaving every file as it stands.
int stop_on_consistency_check(const std::function<int()>& body, const std::function<void()>& restore = {});

}  // namespace ny94::shell
