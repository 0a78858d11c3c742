#include "model/line_marks.h"

#include <algorithm>

#include "model/session.h"

namespace ny94::model {

void refresh_line_labels(Session& f, int form, int page) {
  screen::Screen& s = f.screen;
  if (form < 1 || form >= screen::kFormCount || s.store.loaded_form != form) return;
  const auto& fields = s.store.forms.fields;
  const screen::PageRange r = screen::page_range(s, form, page);
  const int end = std::min({r.end_field, static_cast<int>(fields.size()), screen::kMaxFields});
  const auto& flags = s.records.line_flags[static_cast<size_t>(form)];
  for (int i = r.first_field; i < end; ++i) {
    const uint8_t flag = flags[static_cast<size_t>(i)];
    // An override (bit 7) names no copy.
    if (flag == 0 || flag > 127 || flag > f.ret.copies.count) continue;
    std::array<char, 4>& label = f.ret.copies.entries[flag].label;
    const std::string& code = fields[static_cast<size_t>(i)].code;
    label.fill('\0');
    std::copy_n(code.begin(), std::min<size_t>(code.size(), label.size() - 1), label.begin());
  }
}

}  // namespace ny94::model
