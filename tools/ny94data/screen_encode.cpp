// Writing a screen source in the record format of the screen files.
#include "screen_source.h"

namespace ny94::data {
namespace {

constexpr char kPageMarker = 0x2D;
constexpr char kEndMark = 0x7E;
constexpr char kRecordEnd = static_cast<char>(0xFF);
constexpr int kPlainLine = 10;
constexpr int kItemLine = 11;
constexpr int kHighlightFlag = 0x10;
constexpr int kProtectedBit = 0x80;

int type_code(char letter) {
  constexpr std::string_view kLetters = "ABYIN$%Z@X";
  return static_cast<int>(kLetters.find(letter));
}

void put(std::string& out, int byte) { out += static_cast<char>(byte); }

void put_line(std::string& out, const SourceText& t) {
  put(out, t.row);
  put(out, t.column);
  put(out, (t.item ? kItemLine : kPlainLine) | t.selector << 4);
  out += t.packed;
  out += kRecordEnd;
}

void put_field(std::string& out, const SourceField& f) {
  put(out, f.row);
  put(out, f.column);
  put(out, type_code(f.type) | (f.highlight ? kHighlightFlag : 0));
  put(out, f.width | (f.is_protected ? kProtectedBit : 0));
  if (f.link != 0 || f.has_code) put(out, f.link);
  if (f.has_code) out += f.code;
  out += kRecordEnd;
}

}  // namespace

std::string encode_screen(const ScreenSource& s) {
  std::string out;
  int next_page = 1;
  for (const SourcePage& p : s.pages) {
    for (; next_page <= p.number; ++next_page) {
      put(out, kPageMarker);
      put(out, next_page);
    }
    for (const SourcePage::Element& e : p.elements) {
      if (e.field) {
        put_field(out, s.fields[e.index]);
      } else {
        put_line(out, s.lines[e.index]);
      }
    }
  }
  out += kEndMark;
  return out;
}

}  // namespace ny94::data
