#include "screen/line_text.h"

#include <algorithm>
#include <cctype>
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

// Without leader dots, colons and runs of blanks.
std::string tidy(const std::string& text) {
  std::string out;
  for (const char c : text) {
    if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
    out += c;
  }
  const size_t end = out.find_last_not_of(" .:");
  if (end == std::string::npos) return std::string();
  out.resize(end + 1);
  return out;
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
  const PageRange r = page_range(s, form, page);
  // The row's text left of the field, the fields standing there blanked,
  // and where the text of this field begins: after the nearest field left
  // of it.
  auto left_text = [&](int row, int before, size_t& own_from) {
    std::string text = row_text(s, form, page, row).substr(0, before > 1 ? static_cast<size_t>(before - 1) : 0);
    own_from = 0;
    for (int i = r.first_field; i < r.end_field; ++i) {
      const FieldDesc& other = s.store.forms.fields[static_cast<size_t>(i)];
      if (i == field || other.row != row || other.column >= before) continue;
      const size_t end = std::min(text.size(), static_cast<size_t>(other.column - 1 + other.width));
      for (size_t c = static_cast<size_t>(other.column - 1); c < end; ++c) text[c] = ' ';
      own_from = std::max(own_from, end);
    }
    return text;
  };
  size_t own_from = 0;
  std::string row = left_text(d.row, d.column, own_from);
  if (computed_line(s, form, field) && row.size() >= kMarkOffset) row[row.size() - kMarkOffset] = ' ';
  const std::string own = tidy(row.substr(std::min(own_from, row.size())));
  // A line of its own (a line number, a letter, a capital) is named by its
  // own text; the second amount of a row, or a row that goes on with the
  // line above, by the row and the line's heading above it.
  if (!own.empty() && !std::islower(static_cast<unsigned char>(own[0]))) return own;
  const std::string whole = tidy(row);
  if (!whole.empty() && !std::islower(static_cast<unsigned char>(whole[0]))) return whole;
  for (int above = d.row - 1; above >= 1; --above) {
    size_t unused = 0;
    const std::string heading = tidy(left_text(above, kColumns + 1, unused));
    if (!heading.empty() && std::isdigit(static_cast<unsigned char>(heading[0]))) return heading;
    if (!heading.empty() && !std::islower(static_cast<unsigned char>(heading[0]))) break;
  }
  return whole.empty() ? own : whole;
}

}  // namespace ny94::screen
