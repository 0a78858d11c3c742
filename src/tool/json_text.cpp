#include "tool/json_text.h"

#include <cstdio>

#include "platform/cp437.h"

namespace ny94::tool {

std::string json_string(std::string_view cp437) {
  std::string out = "\"";
  for (const char c : cp437) {
    const auto byte = static_cast<uint8_t>(c);
    switch (byte) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (byte < 0x20 || byte == 0x7F) {
          char escape[8];
          std::snprintf(escape, sizeof escape, "\\u%04x", byte);
          out += escape;
        } else if (byte > 0x7F) {
          platform::append_utf8(out, platform::cp437_to_unicode(byte));
        } else {
          out += c;
        }
    }
  }
  out += '"';
  return out;
}

}  // namespace ny94::tool
