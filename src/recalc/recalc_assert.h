// The consistency-check stop of the computations: a record that does not
// hold what a computation relies on ends the program, the way the C
// library's assert and abort end it, after the terminal is put back.
#pragma once
#include <string_view>

namespace ny94::model {
struct Session;
}

namespace ny94::recalc {

constexpr const char* kRecalcModule = "NYrecalc";

// Writes "Assertion failed: <check>, file NYrecalc, line <line>" and
// "abnormal program termination" to the error stream and ends the process.
[[noreturn]] void recalc_assert_failed(const model::Session& forms, std::string_view check,
                                       int line = __builtin_LINE());

}  // namespace ny94::recalc
