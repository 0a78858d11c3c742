#include "cp437.h"

#include <cstdio>

#include "platform/cp437.h"

namespace ny94::data {

std::string cp437_to_utf8(unsigned char byte) {
  std::string out;
  platform::append_utf8(out, platform::cp437_to_unicode(byte));
  return out;
}

bool utf8_to_cp437(std::string_view utf8, std::string& out, std::string& error) {
  for (size_t at = 0; at < utf8.size();) {
    const platform::Utf8Char c = platform::decode_utf8(utf8.substr(at));
    if (c.length == 0 || !c.valid) {
      error = "malformed UTF-8";
      return false;
    }
    const uint8_t b = platform::unicode_to_cp437(c.code_point);
    if (b == 0) {
      char code[16];
      std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c.code_point));
      error = c.code_point < 0x20 ? std::string("control character ") + code + " in text"
                                  : "character '" + std::string(utf8.substr(at, c.length)) + "' (" + code +
                                        ") has no code page 437 byte";
      return false;
    }
    out += static_cast<char>(b);
    at += c.length;
  }
  return true;
}

}  // namespace ny94::data
