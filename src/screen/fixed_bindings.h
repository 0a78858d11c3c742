// The record layouts of the forms whose fields are bound to fixed members:
// the three main returns (one shared record), forms 10 and 13, and the
// statement form.  Every other form is laid out from its field types.
#pragma once
#include <cstdint>
#include <span>

namespace ny94::screen {

// Fields first, first + field_step, ... last are bound to the offsets
// offset, offset + offset_step, ... end_offset of the form's record.
struct BindingRow {
  uint8_t first = 0;
  uint8_t last = 0;
  uint8_t field_step = 1;
  uint16_t offset = 0;
  uint16_t end_offset = 0;
  uint16_t offset_step = 0;
};

struct FixedBinding {
  int fields = 0;                       // the table binds fields 0 .. fields - 1
  std::span<const BindingRow> rows;
};

// The form's fixed binding, or one with no rows when the form uses the
// generic layout.
FixedBinding fixed_binding(int form);
bool has_fixed_binding(int form);
// Offset of the field's member in the form's record; -1 when the form has no
// fixed layout or the field lies beyond its table.
int fixed_offset(int form, int field);

}  // namespace ny94::screen
