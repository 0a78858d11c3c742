// The delivered letter templates VO94LTR.A to VO94LTR.K from their sources
// data/letters/*.ltr: each source is the template file as the program
// writes it (the section name on its first line, then the text lines).
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "compiler.h"
#include "diagnostics.h"

namespace ny94::data {

// Checks the sources (a known section name on the first line, each section
// once, at most 120 lines of at most 65 printable characters) and adds the
// template files to `files`.  A section without a source is not delivered:
// the program reads it as empty.
bool compile_letter_templates(const std::vector<const SourceFile*>& sources,
                              std::vector<std::pair<std::string, std::string>>& files, Diagnostics& d);

}  // namespace ny94::data
