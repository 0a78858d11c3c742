// The import's steps, shared by its files.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <utility>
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

// What the rows of a file add into one New York field, in 64 bits.
struct FieldTotal {
  bool count = false;   // a 16-bit count; else an amount
  Amount total = 0;
};
// By New York form and field index.
using FieldTotals = std::map<std::pair<int, int>, FieldTotal>;

// Applies a row to the federal value.  With `totals`, a New York field is
// not touched: what the row would add into it is added to its total.
void apply_row(model::Session& f, ImportVars& v, const ImportRow& row, std::string_view value,
               FieldTotals* totals = nullptr);

// At the end of each federal form copy: adds its values into the totals
// and clears them for the next copy.
void end_of_form(model::Session& f, ImportVars& v, int form_code);

// After the last record: the totals into the return and its supporting forms.
void distribute(model::Session& f, const ImportVars& v);

// The first of the fields that would get a total it cannot hold, named, or
// empty when every one fits: the fields' totals of a first pass and what
// the final distribution would write from the workspace.
std::string overflowing_total(const model::Session& f, const FieldTotals& totals, const ImportVars& v);

// Text compared without regard to case, leading blanks skipped.
bool begins_with(std::string_view text, std::string_view prefix);
// A value's text up to its first NUL, without trailing blanks.
std::string_view text_of(std::string_view value);

}  // namespace ny94::import
