#include "model/copy_list.h"

namespace ny94::model {

std::array<uint8_t, kCopyEntrySize> CopyEntry::bytes() const {
  std::array<uint8_t, kCopyEntrySize> out{};
  out[0] = form;
  out[1] = copy_number;
  out[2] = parent_form;
  out[3] = parent_copy;
  out[4] = parent_line;
  out[5] = second_parent_line;
  std::memcpy(&out[6], label.data(), 4);
  out[10] = next_copy;
  out[11] = level;
  std::memcpy(&out[12], description.data(), 20);
  out[32] = reserved[0];
  out[33] = reserved[1];
  const uint32_t position = static_cast<uint32_t>(temp_position);
  for (int i = 0; i < 4; ++i) out[34 + i] = static_cast<uint8_t>(position >> (8 * i));
  return out;
}

CopyEntry CopyEntry::from_bytes(const uint8_t* b) {
  CopyEntry e;
  e.form = b[0];
  e.copy_number = b[1];
  e.parent_form = b[2];
  e.parent_copy = b[3];
  e.parent_line = b[4];
  e.second_parent_line = b[5];
  std::memcpy(e.label.data(), &b[6], 4);
  e.next_copy = b[10];
  e.level = b[11];
  std::memcpy(e.description.data(), &b[12], 20);
  e.reserved = {b[32], b[33]};
  uint32_t position = 0;
  for (int i = 0; i < 4; ++i) position |= static_cast<uint32_t>(b[34 + i]) << (8 * i);
  e.temp_position = static_cast<int32_t>(position);
  return e;
}

}  // namespace ny94::model
