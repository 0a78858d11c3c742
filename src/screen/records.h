// Storage of the return's records as the screen layer binds fields to them:
// the main return record, the shared work area `u`, the memory block with
// the records of forms 2 to 26 and the screen cache, and the line flag bytes.
// The forms layer gives them their meaning (copies, activation, temp file).
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "screen/formtable.h"

namespace ny94::screen {

constexpr int kMainRecordSize = 1702;
constexpr int kWorkAreaSize = 3004;   // the largest supporting record (form 6)
constexpr int kMaxFields = 256;

struct Records {
  std::array<uint8_t, kMainRecordSize> main{};   // fNY201
  std::array<uint8_t, kWorkAreaSize> work{};     // u
  // The memory block of start-up: records of forms 2 .. 26 end to end.
  std::vector<uint8_t> block;
  // One line flag byte per field, per form.
  std::array<std::array<uint8_t, kMaxFields>, kFormCount> line_flags{};
  int active_form = 0;                           // form whose record is in u
};

}  // namespace ny94::screen
