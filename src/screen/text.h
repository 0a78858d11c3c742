// String, number and path helpers shared by every part of the program.
// Fixed-width record texts are NUL-terminated char arrays; other texts are
// std::string.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "base/text_trim.h"

namespace ny94::screen {

// n copies of c followed by a NUL (dest holds n + 1 bytes).
void fill(char* dest, char c, int n);
int count_blanks(std::string_view text);
void remove_blanks(std::string& text);
using base::trim_right;  // cut trailing spaces, in place
// One past the last non-space character, at most length - 1.
int last_non_blank(std::string_view text);
int find_char(std::string_view text, char c, int start);     // -1 = none
int first_non_blank(std::string_view text, int start);       // -1 = none
void copy_at_most(char* dest, std::string_view src, int n);
// Both keep the length; 0 done.
int shift_left(std::string& text, int n);    // -1 when fewer than n leading blanks
int shift_right(std::string& text, int n);   // -1 when n >= length

// Reads up to a line feed, dropping carriage returns.  1 for a line, 0 at end
// of file or on error; a last line without a line feed is not returned.
int read_line(std::FILE* file, std::string& line);

// Directory, a backslash only when the directory (without blanks) is longer
// than 3 characters, name, extension; blanks removed.
std::string build_path(std::string_view dir, std::string_view name, std::string_view ext = "");

// Right-aligned in `width` columns; a longer number is not cut.  An integer
// of 0 shows "0", an amount of 0 is all blanks.
std::string format_integer(int16_t value, int width);
std::string format_amount(int32_t value, int width, int decimals);
std::string format_whole_dollars(int32_t cents, int width);

}  // namespace ny94::screen
