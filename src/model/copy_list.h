// The copy list: every copy of a form in the return, entry 0 the main return.
// Each entry is the 38-byte record that the return file also holds.
#pragma once
#include <array>
#include <cstdint>
#include <cstring>

namespace ny94::model {

constexpr int kMaxCopies = 151;   // copy indexes 0 .. 150
constexpr int kCopyEntrySize = 38;

struct CopyEntry {
  uint8_t form = 0;
  uint8_t copy_number = 0;
  uint8_t parent_form = 0;
  uint8_t parent_copy = 0;
  uint8_t parent_line = 0;
  uint8_t second_parent_line = 0;
  std::array<char, 4> label{};       // up to 3 characters and a NUL
  uint8_t next_copy = 0;
  uint8_t level = 0;
  std::array<char, 20> description{};  // blank-filled, no NUL
  std::array<uint8_t, 2> reserved{};
  int32_t temp_position = -1;

  // The entry as the 38 bytes of the return file (little-endian position).
  std::array<uint8_t, kCopyEntrySize> bytes() const;
  static CopyEntry from_bytes(const uint8_t* bytes);
};

struct CopyList {
  std::array<CopyEntry, kMaxCopies> entries{};
  int count = 0;    // highest copy index in use
  bool empty = true;  // no return in memory

  // A return is in memory when entry 0 holds a main form.
  bool return_in_memory() const {
    return !empty && entries[0].form >= 1 && entries[0].form <= 3;
  }
};

}  // namespace ny94::model
