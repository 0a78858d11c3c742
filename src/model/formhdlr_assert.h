// The consistency-check stop of the form handler: an internal table that
// does not hold what the code relies on ends the program, the way the C
// library's assert and abort end it, after the terminal is put back.
#pragma once
#include <string_view>

namespace ny94::model {

struct Session;

constexpr const char* kFormHandlerModule = "formhdlr";
// What abort's "abnormal program termination" leaves as the exit code.
constexpr int kAbnormalTermination = 3;

// Writes "Assertion failed: <check>, file formhdlr, line <line>" and
// "abnormal program termination" to the error stream and ends the process.
[[noreturn]] void formhdlr_assert_failed(const Session& forms, std::string_view check, int line);

// A supporting form that has no valid row in the cross-reference table was
// asked to hang on its parent's line.
[[noreturn]] void formhdlr_assert_form_not_in_xref(
    const Session& forms, int form, int line = __builtin_LINE());

}  // namespace ny94::model
