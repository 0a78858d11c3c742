#include "forms/delete_dialog.h"

#include <algorithm>

#include "base/forms.h"
#include "base/message_numbers.h"
#include "model/delete_copy.h"
#include "model/session.h"
#include "forms/return_forms_list.h"
#include "screen/menu.h"

namespace ny94::forms {

using namespace model;
using namespace widgets;
namespace {

constexpr int kDeletePage = 11;

}  // namespace

int delete_dialog(Session& f) {
  const std::optional<ReturnFormsSelection> chosen = select_return_forms(f, kDeletePage, false);
  if (!chosen) return kDeleteListLeft;
  delete_marked_copies(f, chosen->copies, chosen->marks);
  return kDeleteListClosed;
}

int delete_marked_copies(Session& f, const std::vector<int>& copies, const std::vector<char>& marks) {
  const size_t rows = std::min(copies.size(), marks.size());
  auto marked = [&](size_t row) { return marks[row] != ' ' && marks[row] != '\0'; };
  CopyList& list = f.ret.copies;
  if (rows > 0 && marked(0) && base::is_main_form(list.entries[static_cast<size_t>(copies[0])].form)) {
    screen::show_message(f.ui, msg::kCannotDeleteMainForm);
    return 0;
  }
  bool any = false;
  for (size_t row = 0; row < rows; ++row) any = any || marked(row);
  if (!any || screen::ask_yes_no(f.screen, "Are you sure you want to delete?") != 1) return 0;

  // Indexes stay put until the list is compacted: a copy that went as the
  // descendant of an earlier row is a deleted mark (form 0) by then.
  bool deleted = false;
  for (size_t row = 0; row < rows; ++row) {
    const int copy = copies[row];
    if (!marked(row) || copy <= 0 || copy > list.count) continue;
    if (list.entries[static_cast<size_t>(copy)].form == 0) continue;
    screen::show_status(f.ui, "Deleting forms...");
    delete_copy(f, copy, true);
    deleted = true;
  }
  if (!deleted) return 0;
  compact_copy_list(f);
  screen::clear_status(f.ui);
  f.ret.saved = false;
  return 1;
}

}  // namespace ny94::forms
