#include "platform/memory.h"

#include <cstdlib>
#include <string_view>

namespace ny94::platform {

DosMemory DosMemory::from_environment() {
  const char* text = std::getenv("NY94_MEMORY");
  if (text == nullptr || *text == '\0') return DosMemory();
  uint64_t bytes = 0;
  for (const char c : std::string_view(text)) {
    if (c < '0' || c > '9') return DosMemory();
    bytes = bytes * 10 + static_cast<uint64_t>(c - '0');
    if (bytes > UINT32_MAX) return DosMemory();
  }
  return DosMemory(static_cast<uint32_t>(bytes));
}

int DosMemory::allocate(uint32_t paragraphs) {
  if (paragraphs > largest_free_paragraphs()) return 0;
  free_bytes_ -= paragraphs * 16;
  return 1;
}

}  // namespace ny94::platform
