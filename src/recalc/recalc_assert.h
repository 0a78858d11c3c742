// The consistency checks of the computations: a record that does not hold
// what a computation relies on stops the computation (model::ConsistencyCheck).
#pragma once
#include <string_view>

namespace ny94::model {
struct Session;
}

namespace ny94::recalc {

constexpr const char* kRecalcModule = "NYrecalc";

// Throws the failed check "<check>", file NYrecalc, line <line>.
[[noreturn]] void recalc_assert_failed(const model::Session& forms, std::string_view check,
                                       int line = __builtin_LINE());

}  // namespace ny94::recalc
