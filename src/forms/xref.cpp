#include "forms/xref.h"

#include "forms/forms.h"

namespace ny94::forms {
namespace {

constexpr int kMustStartNewReturn = 23;
constexpr int kOnlyThroughF6 = 25;
constexpr int kCannotAttach = 27;

bool is_main_form(int form) { return form >= 1 && form <= 3; }

// A parent that is itself a supporting form counts when one of its own rows
// counts.  The table is only a few levels deep; the depth limit keeps a
// table with a loop in it from recursing for ever.
bool valid_at(int main_form, int row, int depth) {
  if (row < 0 || row >= kXrefRows || depth > kXrefRows) return false;
  const int parent = kXref[row].parent;
  if (is_main_form(parent)) return parent == main_form;
  for (int r = 0; r < kXrefRows; ++r) {
    if (kXref[r].child == parent && valid_at(main_form, r, depth + 1)) return true;
  }
  return false;
}

int main_form_of(const Forms& forms) { return forms.ret.copies.entries[0].form; }

}  // namespace

bool row_valid(const Forms& forms, int row) { return valid_at(main_form_of(forms), row, 0); }

ParentInfo parent_of(const Forms& forms, int form) {
  ParentInfo info;
  bool first = true;
  for (int row = 0; row < kXrefRows; ++row) {
    if (kXref[row].child != form || !row_valid(forms, row)) continue;
    info.parent = kXref[row].parent;
    if (first) info.primary_line = kXref[row].line;
    info.secondary_line = kXref[row].line;
    first = false;
  }
  return info;
}

int can_attach(const Forms& forms, int form) {
  if (is_main_form(form) && forms.screen.forms[form].copies == 0) return kMustStartNewReturn;
  bool listed = false;
  for (int row = 0; row < kXrefRows; ++row) {
    if (kXref[row].child != form) continue;
    listed = true;
    if (row_valid(forms, row)) return 0;
  }
  return listed ? kCannotAttach : kOnlyThroughF6;
}

}  // namespace ny94::forms
