#include "tool/json_text.h"

#include <charconv>

#include <nlohmann/json.hpp>

#include "platform/cp437.h"

namespace ny94::tool {

void append_json_string(std::string& out, std::string_view cp437) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  for (size_t i = 0; i < cp437.size(); ++i) {
    // Plain characters go out a run at a time.
    size_t plain = i;
    while (plain < cp437.size()) {
      const auto b = static_cast<uint8_t>(cp437[plain]);
      if (b < 0x20 || b >= 0x7F || b == '"' || b == '\\') break;
      ++plain;
    }
    if (plain > i) {
      out.append(cp437.data() + i, plain - i);
      i = plain;
      if (i == cp437.size()) break;
    }
    const char c = cp437[i];
    const auto byte = static_cast<uint8_t>(c);
    switch (byte) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (byte < 0x20 || byte == 0x7F) {
          const char escape[] = {'\\', 'u', '0', '0', kHex[byte >> 4], kHex[byte & 15]};
          out.append(escape, sizeof escape);
        } else if (byte > 0x7F) {
          platform::append_utf8(out, platform::cp437_to_unicode(byte));
        } else {
          out += c;
        }
    }
  }
  out += '"';
}

std::string json_string(std::string_view cp437) {
  std::string out;
  out.reserve(cp437.size() + 2);
  append_json_string(out, cp437);
  return out;
}

void append_json_host_text(std::string& out, std::string_view utf8) {
  out += nlohmann::json(std::string(utf8)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void append_json_int(std::string& out, int64_t value) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out.append(digits, end);
}

bool code_page_text(std::string_view utf8, std::string& cp437) {
  cp437.clear();
  while (!utf8.empty()) {
    const platform::Utf8Char c = platform::decode_utf8(utf8);
    if (!c.valid || c.length == 0) return false;
    uint8_t byte = 0;
    if (c.code_point < 0x20 || c.code_point == 0x7F) {
      byte = static_cast<uint8_t>(c.code_point);
    } else {
      byte = platform::unicode_to_cp437(c.code_point);
      if (byte == 0) return false;
    }
    cp437.push_back(static_cast<char>(byte));
    utf8.remove_prefix(c.length);
  }
  return true;
}

}  // namespace ny94::tool
