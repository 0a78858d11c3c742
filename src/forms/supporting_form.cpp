#include "forms/supporting_form.h"

#include <algorithm>

#include "base/message_numbers.h"
#include "forms/copy_chooser.h"
#include "model/copies.h"
#include "model/session.h"
#include "screen/menu.h"

namespace ny94::forms {

using namespace model;
using namespace widgets;
namespace {

constexpr int kMessageShown = -2;
constexpr uint8_t kCopyIndexBits = 0x7F;

bool is_supporting(int form) { return form >= 4 && form < screen::kFormCount; }
bool multi_copy(const model::Session& f, int form) { return f.screen.forms[form].max_copies > 1; }

}  // namespace

int supporting_form_for_line(model::Session& f, int copy, int line) {
  if (copy < 0 || copy > f.ret.copies.count) return kMessageShown;
  const int form = f.ret.copies.entries[static_cast<size_t>(copy)].form;
  if (f.screen.store.loaded_form != form) model::make_form_current(f, form);
  const auto& fields = f.screen.store.forms.fields;
  const int s = line >= 0 && line < static_cast<int>(fields.size()) ? fields[static_cast<size_t>(line)].linked_form : 0;
  if (!is_supporting(s)) {
    screen::show_message(f.ui, msg::kNoSupportingDetail);
    return kMessageShown;
  }
  const screen::FormEntry& e = f.screen.forms[s];
  const bool statement = s == screen::kStatementForm;
  if (statement && e.copies >= e.max_copies) {
    screen::show_message(f.ui, msg::kMaxCopies);
    return -1;
  }

  int result = 0;
  if (!multi_copy(f, s) || statement) {
    result = f.screen.records.line_flags[form][static_cast<size_t>(line)] & kCopyIndexBits;
    if (result == 0 && !statement && e.copies >= std::max<int>(e.max_copies, 1)) {
      // A single-copy form already hanging on another line gets no second
      // copy: both would share the one record.
      screen::show_message(f.ui, msg::kMaxCopies);
      result = -1;
    } else if (result == 0) {
      result = model::attach_copy(f, s, copy, line);
    }
  } else {
    result = copy_chooser_for_line(f, s, copy, line);
  }

  model::make_form_current(f, form);
  if (result > 0) f.ret.copies.entries[static_cast<size_t>(result)].label = model::line_label(f, line);
  return result;
}

}  // namespace ny94::forms
