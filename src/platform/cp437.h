// Code page 437, the character set of the text screen: every byte has a glyph
// (smileys and arrows below 32, accented letters, box drawing, Greek and
// mathematical signs above 127).  The terminal shows the glyphs as Unicode;
// typed Unicode characters come back as their code page 437 bytes.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace ny94::platform {

// The Unicode code point of the glyph of a byte (byte 0 shows as a blank).
char32_t cp437_to_unicode(uint8_t byte);
// The byte whose glyph is the code point; 0 when the code page has none.
uint8_t unicode_to_cp437(char32_t code_point);
// A plain ASCII stand-in for the glyph, for a terminal that cannot show
// Unicode (lines become - | + =, shades and blocks #).
char cp437_to_ascii(uint8_t byte);

// Appends the UTF-8 encoding of a code point.
void append_utf8(std::string& out, char32_t code_point);

// Decodes the UTF-8 sequence at the start of `bytes`.
struct Utf8Char {
  char32_t code_point = 0;
  // Bytes of the sequence; 0 when `bytes` ends inside it (more may follow).
  size_t length = 0;
  // False for a byte that cannot start or continue a sequence here (length
  // then says how many bytes to drop).
  bool valid = true;
};
Utf8Char decode_utf8(std::string_view bytes);

}  // namespace ny94::platform
