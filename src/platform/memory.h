// Emulated DOS memory: the largest free block that DOS would report, with a
// realistic default and the override NY94_MEMORY (bytes).
#pragma once
#include <cstdint>

namespace ny94::platform {

class DosMemory {
 public:
  static constexpr uint32_t kDefaultFreeBytes = 560 * 1024;

  explicit DosMemory(uint32_t free_bytes = kDefaultFreeBytes) : free_bytes_(free_bytes) {}
  static DosMemory from_environment();

  // Largest free block in 16-byte paragraphs.
  uint32_t largest_free_paragraphs() const { return free_bytes_ / 16; }
  // 1 when a block of that many paragraphs can be had (and takes it), else 0.
  int allocate(uint32_t paragraphs);

 private:
  uint32_t free_bytes_;
};

}  // namespace ny94::platform
