// Packed text: common words as single dictionary bytes, runs of one
// character as a count.  The program expands; the data compiler packs.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace ny94::screen {

constexpr uint8_t kEscapedWord = 175;  // 175 n: word n of the long dictionary
constexpr uint8_t kRepeat = 242;       // 242 count char

// Text of a direct code (127..174), or of n after the escape byte.
std::string_view expand_word(uint8_t code);
// The direct or escaped word's text for a code byte; for an escaped code
// pass the byte after 175 with `escaped` true.
std::string_view expand_code(uint8_t code, bool escaped);

// Expands a whole packed text (words and runs).
std::string expand_text(std::string_view packed);

// Packs plain text so that expand_text(pack_text(t)) == t, for text whose
// bytes are all in 0..126 or 176..254 except 242.  Bytes that could not be
// stored as themselves (127..175, 242) are written as escaped codes.
std::string pack_text(std::string_view text);

}  // namespace ny94::screen
