// The form catalogue NYFORMS.S94 and its source: one line per form 0 to 26.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "diagnostics.h"

namespace ny94::data {

constexpr int kCatalogueForms = 27;
constexpr size_t kMaxFormName = 8;     // the name + ".P94" names the print layout
// Form entry centres the title on row 1 left of the return name at column
// 55, which leaves 30 characters (and a statement's heading, the parent's
// title, " Line " and a label of 3, fits its 41).
constexpr size_t kMaxFormTitle = 30;
// Form entry centres a form's title on row 1 and writes "[" at column 55:
// a longer title touches it.
constexpr size_t kMaxEntryTitle = 29;

struct CatalogueEntry {
  int source_line = 0;
  int form = 0;
  std::string name;
  std::string title;
  std::string kind;
  int max_copies = 0;
  std::string note;
};

// Source lines: "FORM | NAME | TITLE | KIND | COPIES | NOTE"; lines whose first
// non-blank character is "#" and blank lines are skipped.
bool parse_catalogue(std::string_view text, std::string_view file, std::vector<CatalogueEntry>& out, Diagnostics& d);

// NYFORMS.S94: "name,title,kind,copies,note," and a line feed per form.
std::string encode_catalogue(const std::vector<CatalogueEntry>& entries);

}  // namespace ny94::data
