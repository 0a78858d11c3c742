// The consistency checks of the form handler: an internal table that does
// not hold what the code relies on stops the operation (model::ConsistencyCheck).
#pragma once
#include <string_view>

namespace ny94::model {

struct Session;

constexpr const char* kFormHandlerModule = "formhdlr";

// Throws the failed check "<check>", file formhdlr, line <line>.
[[noreturn]] void formhdlr_assert_failed(const Session& forms, std::string_view check, int line);

// A supporting form that has no valid row in the cross-reference table was
// asked to hang on its parent's line.
[[noreturn]] void formhdlr_assert_form_not_in_xref(
    const Session& forms, int form, int line = __builtin_LINE());

}  // namespace ny94::model
