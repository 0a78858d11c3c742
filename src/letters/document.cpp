#include "letters/document.h"

#include <algorithm>
#include <cstring>

namespace ny94::letters {

void clear_document(Document& d) {
  for (int n = 1; n <= kDocumentLines; ++n) set_line(d, n, {});
}

void set_line(Document& d, int n, std::string_view text) {
  char* line = line_at(d, n);
  const size_t used = std::min(text.size(), static_cast<size_t>(kLineWidth));
  if (used > 0) std::memcpy(line, text.data(), used);
  std::memset(line + used, ' ', kLineWidth - used);
  line[kLineWidth] = '\0';
}

std::string trimmed_line(const Document& d, int n) {
  std::string text(line_text(d, n));
  // A NUL typed into a line ends it, as it would for the printer.
  text.resize(std::min(text.size(), text.find('\0')));
  const size_t last = text.find_last_not_of(' ');
  text.resize(last == std::string::npos ? 0 : last + 1);
  return text;
}

bool line_blank(const Document& d, int n) { return trimmed_line(d, n).empty(); }

int last_non_blank_line(const Document& d) {
  for (int n = kDocumentLines; n >= 1; --n) {
    if (!line_blank(d, n)) return n;
  }
  return 0;
}

void delete_line(Document& d, int n) {
  if (n < 1 || n > kDocumentLines) return;
  std::memmove(line_at(d, n), line_at(d, n) + kLineBytes, static_cast<size_t>(kDocumentLines - n) * kLineBytes);
  set_line(d, kDocumentLines, {});
}

void insert_line(Document& d, int n) {
  if (n < 1 || n > kDocumentLines) return;
  std::memmove(line_at(d, n) + kLineBytes, line_at(d, n), static_cast<size_t>(kDocumentLines - n) * kLineBytes);
  set_line(d, n, {});
}

}  // namespace ny94::letters
