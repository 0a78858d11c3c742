#include "model/activate.h"

#include <algorithm>
#include <cstring>

#include "model/session.h"

namespace ny94::model {
namespace {

bool is_supporting(int form) { return form >= 4 && form < screen::kFormCount; }

// The form's storage in the memory block; null when the block has no room
// for it (the records were never laid out).
uint8_t* storage(screen::Screen& s, int form, size_t& size) {
  const screen::FormEntry& e = s.forms[form];
  size = std::min<size_t>(e.record_size, screen::kWorkAreaSize);
  if (size == 0 || e.record_offset + size > s.records.block.size()) return nullptr;
  return s.records.block.data() + e.record_offset;
}

}  // namespace

void activate_form_record(screen::Screen& s, int form) {
  if (!is_supporting(form)) return;
  screen::Records& r = s.records;
  if (r.active_form == form) return;
  size_t size = 0;
  if (is_supporting(r.active_form)) {
    if (uint8_t* out = storage(s, r.active_form, size)) std::memcpy(out, r.work.data(), size);
  }
  // With no form active the work area belongs to nobody, so the form's own
  // record comes in as well.
  if (const uint8_t* in = storage(s, form, size)) std::memcpy(r.work.data(), in, size);
  r.active_form = form;
}

void install_record_activation(Session& forms) {
  screen::Screen& s = forms.screen;
  s.activate_record = [&s](int form) { activate_form_record(s, form); };
}

}  // namespace ny94::model
