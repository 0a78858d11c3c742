#include "print/field_text.h"

#include <cstring>

#include "screen/text.h"

namespace ny94::print {

namespace {

int16_t value16(const uint8_t* p) { return static_cast<int16_t>(p[0] | p[1] << 8); }

int32_t value32(const uint8_t* p) {
  return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                              static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24);
}

std::string stored_text(const screen::FieldDesc& f) {
  const char* text = reinterpret_cast<const char*>(f.value);
  return std::string(text, strnlen(text, f.width));
}

}  // namespace

std::string with_thousands(std::string text, bool whole_dollars) {
  if (whole_dollars && text.size() >= 2) text.resize(text.size() - 2);
  const size_t wanted = text.size() + 1;
  std::string out;
  int count = 0;
  for (size_t i = text.size(); i-- > 0;) {
    const char c = text[i];
    if (c == '.' || c == ' ' || c == '-') {
      count = 0;
    } else if (++count == 4) {
      out.insert(out.begin(), ',');
      count = 1;
    }
    out.insert(out.begin(), c);
  }
  if (out.size() < wanted) out.insert(0, wanted - out.size(), ' ');
  return out;
}

int32_t field_value32(const screen::FieldDesc& f) { return f.value ? value32(f.value) : 0; }

std::string field_text(const screen::FieldDesc& f, bool whole_dollars) {
  if (!f.value) return {};
  const int width = f.width;
  switch (f.type_code()) {
    case screen::kTypeText: return stored_text(f);
    case screen::kTypeChar: return std::string(1, static_cast<char>(f.value[0]));
    case screen::kTypeYesNo:
      return f.value[0] == 'Y' ? "YES" : f.value[0] == 'N' ? "NO" : "  ";
    case screen::kTypeInteger: return screen::format_integer(value16(f.value), width);
    case screen::kTypeMoney: return with_thousands(screen::format_amount(value32(f.value), width, 2), whole_dollars);
    case screen::kTypeZero:
      if (value32(f.value) == 0) {
        std::string zero(static_cast<size_t>(width + 1), ' ');
        const std::string tail = whole_dollars ? "0.  " : "0.00";
        if (zero.size() >= tail.size()) zero.replace(zero.size() - tail.size(), tail.size(), tail);
        return zero;
      }
      return with_thousands(screen::format_amount(value32(f.value), width, 2), whole_dollars);
    case screen::kTypePercent:
    case screen::kTypeAt: return screen::format_amount(value32(f.value), width, 2);
    case screen::kTypeDollars: {
      const int32_t v = value32(f.value);
      std::string s = screen::format_whole_dollars(v, width);
      if (s.size() < 4) return s;
      const char mark = v > 99999 || v < -99999 ? ',' : ' ';
      s.insert(s.size() - 4, 1, mark);
      return s;
    }
    default: return screen::format_amount(value32(f.value), width, 0);
  }
}

std::string four_decimals(int32_t value) {
  if (value == 0) return {};
  std::string s = screen::format_amount(value, 6, 2);
  if (s.size() != 6) return s;
  for (size_t i = 1; i < 6; ++i)
    if (s[i] == ' ') s[i] = '0';
  s[3] = s[2];
  s[2] = s[1];
  s[1] = '.';
  return s;
}

std::string four_decimals_short(int32_t value) {
  if (value == 0) return {};
  std::string s = screen::format_amount(value, 6, 2);
  if (s.size() != 6) return s;
  s = "   " + s.substr(0, 3);
  if (s[4] == ' ') s[4] = '0';
  s[2] = s[3];
  s[3] = '.';
  if (s.starts_with("   ")) s = s.substr(3) + "   ";
  return s;
}

bool field_empty(const screen::FieldDesc& f) {
  if (!f.value) return true;
  switch (f.type_code()) {
    case screen::kTypeText: {
      const std::string t = stored_text(f);
      return t.find_first_not_of(' ') == std::string::npos;
    }
    case screen::kTypeChar:
    case screen::kTypeYesNo: return f.value[0] == ' ' || f.value[0] == '\0';
    case screen::kTypeInteger: return value16(f.value) == 0;
    default: return value32(f.value) == 0;
  }
}

}  // namespace ny94::print
