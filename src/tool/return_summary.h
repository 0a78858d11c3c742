// The main results of a return for a batch summary: the form, the names,
// federal and New York adjusted gross income, taxable income, the tax and
// the refund or balance due (amounts in cents).
#pragma once
#include <string>

namespace ny94::model {
struct Session;
}

namespace ny94::tool {

// Appends the members ("form": ..., "names": [...], "federal_agi": ...)
// without braces; false when the main return cannot be selected.
bool append_summary_members(std::string& out, model::Session& forms);

}  // namespace ny94::tool
