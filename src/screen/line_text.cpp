#include "screen/line_text.h"

#include <algorithm>
#include <cstring>

#include "screen/packed.h"
#include "screen/screenfile.h"

namespace ny94::screen {
namespace {

constexpr int kColumns = 80;
constexpr int kMarkOffset = 3;
constexpr size_t kBoxRequestLength = 13;  // "@" and the box's corners   // the computed mark stands this far left of the field

// The page's row as text, the page's own texts only (fields left blank).
std::string row_text(const Screen& s, int form, int page, int row) {
  std::string text(kColumns, ' ');
  const PageRange r = page_range(s, form, page);
  for (int i = r.first_line; i < r.end_line; ++i) {
    const TextLine& line = s.store.forms.lines[static_cast<size_t>(i)];
    if (line.row() != row || line.column < 1) continue;
    const std::vector<uint8_t>& buffer = s.store.forms.text;
    if (line.text >= buffer.size()) continue;
    std::string_view packed(reinterpret_cast<const char*>(buffer.data() + line.text), buffer.size() - line.text);
    packed = packed.substr(0, packed.find('\0'));
    // The page's box, asked for by its first line, is no text.
    if (i == r.first_line && packed.size() >= kBoxRequestLength && packed[0] == '@') packed.remove_prefix(kBoxRequestLength);
    const std::string t = expand_text(packed);
    for (size_t k = 0; k < t.size() && line.column + k <= kColumns; ++k) text[line.column - 1 + k] = t[k];
  }
  return text;
}

}  // namespace

int page_of_field(const Screen& s, int form, int field) {
  if (form < 1 || form >= kFormCount) return -1;
  for (int page = 0; page <= s.forms[form].pages; ++page) {
    const PageRange r = page_range(s, form, page);
    if (field >= r.first_field && field < r.end_field) return page;
  }
  return -1;
}

bool computed_line(const Screen& s, int form, int field) {
  const int page = page_of_field(s, form, field);
  if (page < 0) return false;
  const FieldDesc& d = s.store.forms.fields[static_cast<size_t>(field)];
  const int col = d.column - kMarkOffset;
  if (col < 1) return false;
  const char mark = row_text(s, form, page, d.row)[static_cast<size_t>(col - 1)];
  return mark == 'C' || mark == 'O';
}

std::string line_caption(const Screen& s, int form, int field) {
  const int page = page_of_field(s, form, field);
  if (page < 0) return std::string();
  const FieldDesc& d = s.store.forms.fields[static_cast<size_t>(field)];
  std::string row = row_text(s, form, page, d.row).substr(0, d.column > 1 ? d.column - 1 : 0);
  // Only the text that belongs to this field: from after the nearest
  // field to its left.
  const PageRange r = page_range(s, form, page);
  size_t from = 0;
  for (int i = r.first_field; i < r.end_field; ++i) {
    const FieldDesc& other = s.store.forms.fields[static_cast<size_t>(i)];
    if (i == field || other.row != d.row || other.column >= d.column) continue;
    from = std::max<size_t>(from, static_cast<size_t>(other.column - 1 + other.width));
  }
  row = row.substr(std::min(from, row.size()));
  if (computed_line(s, form, field) && row.size() >= kMarkOffset) row[row.size() - kMarkOffset] = ' ';
  const size_t end = row.find_last_not_of(" .:");
  if (end == std::string::npos) return std::string();
  row.resize(end + 1);
  return row.substr(row.find_first_not_of(' '));
}

}  // namespace ny94::screen
