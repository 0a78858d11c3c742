// A document buffer: 120 lines of 65 characters, each blank-filled and
// NUL-terminated (66 bytes a line).  The template section being edited, the
// built client letter and the built client statement are such buffers; the
// two built ones live in the return (model::ReturnData).
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/return_data.h"

namespace ny94::letters {

constexpr int kDocumentLines = 120;
constexpr int kLineWidth = 65;
constexpr int kLineBytes = kLineWidth + 1;
static_assert(kDocumentLines * kLineBytes == model::kLetterTextSize);

using Document = std::array<uint8_t, model::kLetterTextSize>;

// Line n (1 to 120) as its 65 characters.
inline char* line_at(Document& d, int n) { return reinterpret_cast<char*>(d.data() + (n - 1) * kLineBytes); }
inline std::string_view line_text(const Document& d, int n) {
  return {reinterpret_cast<const char*>(d.data() + (n - 1) * kLineBytes), kLineWidth};
}

// Every line set to 65 blanks and its NUL.
void clear_document(Document& d);
// Line n becomes `text`, cut at 65 characters and blank-filled.
void set_line(Document& d, int n, std::string_view text);
// The line without its trailing blanks.
std::string trimmed_line(const Document& d, int n);
bool line_blank(const Document& d, int n);
// The last line that is not blank; 0 when every line is.
int last_non_blank_line(const Document& d);
// F3 and F4 of the editor: line n goes and line 120 becomes blank; a blank
// line comes in at n and line 120 is lost.
void delete_line(Document& d, int n);
void insert_line(Document& d, int n);

}  // namespace ny94::letters
