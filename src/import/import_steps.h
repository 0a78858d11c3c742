// The import's steps, shared by its files.
#pragma once
#include <cstdint>
#include <string_view>

#include "import/import_tables.h"
#include "import/import_vars.h"

namespace ny94::model {
struct Session;
}

namespace ny94::import {

// Makes a New York form and its first copy current for writing, creating
// the copy from the cross-reference table when the return has none and
// `create` is set.  False when the form is not there (or cannot be made).
bool make_target_current(model::Session& f, int form, bool create);

// Sets every New York field the main table writes to its empty value.
void clear_targets(model::Session& f, std::span<const ImportRow> table);

// Applies a row to the federal value.
void apply_row(model::Session& f, ImportVars& v, const ImportRow& row, std::string_view value);

// At the end of each federal form copy: adds its values into the totals
// and clears them for the next copy.
void end_of_form(model::Session& f, ImportVars& v, int form_code);

// After the last record: the totals into the return and its supporting forms.
void distribute(model::Session& f, const ImportVars& v);

// Text compared without regard to case, leading blanks skipped.
bool begins_with(std::string_view text, std::string_view prefix);
// A value's text up to its first NUL, without trailing blanks.
std::string_view text_of(std::string_view value);

}  // namespace ny94::import
