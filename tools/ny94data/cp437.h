// Sources are UTF-8 and write the screen's graphics as the Unicode characters
// they show; the screen files hold code page 437 bytes.  The mapping is the
// platform's, the same the terminal shows.
#pragma once
#include <string>
#include <string_view>

namespace ny94::data {

// The character a CP437 byte shows, as UTF-8.
std::string cp437_to_utf8(unsigned char byte);

// Converts UTF-8 text to CP437 bytes.  On failure returns false and describes
// the first character that has no CP437 byte (or the broken UTF-8) in `error`.
// ASCII control characters are refused: their bytes are written as the glyphs
// they show.
bool utf8_to_cp437(std::string_view utf8, std::string& out, std::string& error);

}  // namespace ny94::data
