#include "platform/memory.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace ny94::platform {

namespace {

DosMemory ignoring(const char* text) {
  std::fprintf(stderr, "ny94: ignoring NY94_MEMORY=\"%s\" (expected a number of bytes from 0 to 4294967295)\n", text);
  return DosMemory();
}

}  // namespace

DosMemory DosMemory::from_environment() {
  const char* text = std::getenv("NY94_MEMORY");
  if (text == nullptr || *text == '\0') return DosMemory();
  uint64_t bytes = 0;
  for (const char c : std::string_view(text)) {
    if (c < '0' || c > '9') return ignoring(text);
    bytes = bytes * 10 + static_cast<uint64_t>(c - '0');
    if (bytes > UINT32_MAX) return ignoring(text);
  }
  return DosMemory(static_cast<uint32_t>(bytes));
}

int DosMemory::allocate(uint32_t paragraphs) {
  if (paragraphs > largest_free_paragraphs()) return 0;
  free_bytes_ -= paragraphs * 16;
  return 1;
}

}  // namespace ny94::platform
