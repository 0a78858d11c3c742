// Packed text: common words as single dictionary bytes, runs of one
// character as a count.  The program expands; the data compiler packs.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace ny94::screen {

constexpr uint8_t kEscapedWord = 175;  // 175 n: word n of the long dictionary
constexpr uint8_t kRepeat = 242;       // 242 count char
constexpr uint8_t kFirstDirectWord = 127;
constexpr uint8_t kLastDirectWord = 174;
constexpr uint8_t kLongWords = 45;     // escaped words 1 .. 45
// The longest run one 242 element holds.  A count of 255 would read as the
// end mark of a screen-file record, so runs stop one short of it.
constexpr int kLongestRun = 254;

// Text of a code as it follows the escape byte: 1..45 the long words,
// 127..174 the direct words, 0 nothing, any other value that single character.
std::string_view expand_word(uint8_t code);
// The direct or escaped word's text for a code byte; for an escaped code
// pass the byte after 175 with `escaped` true.  A byte that is no direct code
// gives itself.
std::string_view expand_code(uint8_t code, bool escaped);

// Expands a whole packed text (words and runs).  An escape or run cut short
// by the end of the text expands to nothing.
std::string expand_text(std::string_view packed);

// Bytes 127..174 cannot stand for themselves in packed text: as themselves
// and after the escape byte alike they expand to dictionary words.  Returns
// the position of the first such byte, or npos when the text can be packed.
size_t unpackable_at(std::string_view text);

// Packs plain text so that expand_text(pack_text(t)) == t for every text with
// unpackable_at(t) == npos: dictionary words and runs of four or more equal
// characters, choosing the shortest encoding.  Bytes 175 and 242 are written
// escaped (175 175, 175 242).  With `words` false only runs are packed, for
// texts whose readers expand runs alone.
std::string pack_text(std::string_view text, bool words = true);

}  // namespace ny94::screen
