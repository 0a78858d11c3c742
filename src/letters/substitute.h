// Keyword substitution over a whole document, with the column rules: a
// value longer than its keyword eats the blanks after it so that later text
// keeps its column, a line that became blank only through empty values
// goes, and CONTENTS lays out the list of forms filed in two columns.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "letters/document.h"
#include "letters/keywords.h"

namespace ny94::letters {

// Replaces every keyword of the document in place.
void substitute_keywords(const Keywords& k, Document& d);

// The same on given values (tests and the fuzz target): `value` answers a
// keyword name, `contents` is the list CONTENTS lays out.
void substitute_keywords(Document& d, const std::function<std::string(std::string_view)>& value,
                         const std::vector<std::string>& contents);

}  // namespace ny94::letters
