#include "model/xref.h"

#include "base/forms.h"
#include "base/message_numbers.h"
#include "model/session.h"

namespace ny94::model {
namespace {

int rows_in(std::span<const XrefRow> table) {
  int n = 0;
  while (n < static_cast<int>(table.size()) && table[static_cast<size_t>(n)].child != kXrefEnd) ++n;
  return n;
}

// A parent that is itself a supporting form counts when one of its own rows
// counts.  The table is only a few levels deep; the depth limit keeps a
// table with a loop in it from recursing for ever.
bool valid_at(std::span<const XrefRow> table, int rows, int main_form, int row, int depth) {
  if (row < 0 || row >= rows || depth > rows) return false;
  const int parent = table[static_cast<size_t>(row)].parent;
  if (base::is_main_form(parent)) return parent == main_form;
  for (int r = 0; r < rows; ++r) {
    if (table[static_cast<size_t>(r)].child == parent && valid_at(table, rows, main_form, r, depth + 1)) return true;
  }
  return false;
}

int main_form_of(const Session& forms) { return forms.ret.copies.entries[0].form; }

}  // namespace

bool row_valid_in(std::span<const XrefRow> table, int main_form, int row) {
  return valid_at(table, rows_in(table), main_form, row, 0);
}

ParentInfo parent_in(std::span<const XrefRow> table, int main_form, int form) {
  ParentInfo info;
  bool first = true;
  const int rows = rows_in(table);
  for (int row = 0; row < rows; ++row) {
    const XrefRow& r = table[static_cast<size_t>(row)];
    if (r.child != form || !valid_at(table, rows, main_form, row, 0)) continue;
    info.parent = r.parent;
    if (first) info.primary_line = r.line;
    info.secondary_line = r.line;
    first = false;
  }
  return info;
}

bool row_valid(const Session& forms, int row) { return row_valid_in(kXref, main_form_of(forms), row); }

ParentInfo parent_of(const Session& forms, int form) { return parent_in(kXref, main_form_of(forms), form); }

int can_attach(const Session& forms, int form) {
  if (base::is_main_form(form) && forms.screen.forms[form].copies == 0) return msg::kMustStartNewReturn;
  bool listed = false;
  for (int row = 0; row < kXrefRows; ++row) {
    if (kXref[static_cast<size_t>(row)].child != form) continue;
    listed = true;
    if (row_valid(forms, row)) return 0;
  }
  return listed ? msg::kCannotAttach : msg::kOnlyThroughF6;
}

}  // namespace ny94::model
