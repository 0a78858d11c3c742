// Reading the line-based data sources: lines, tokens, quoted texts, numbers.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace ny94::data {

struct Token {
  std::string text;     // a quoted text is already in code page 437
  bool quoted = false;
};

// The lines of a source, without their line ends (LF or CR LF).
std::vector<std::string_view> split_lines(std::string_view text);

// Splits one line into blank-separated words and quoted texts.  A "#" where
// a word could begin starts a comment.  Quoted texts are UTF-8 in the source and
// come out in code page 437; inside them \" is a quote, \\ a backslash and
// \xHH the byte HH.  On failure `error` says why.
bool tokenize(std::string_view line, std::vector<Token>& tokens, std::string& error);

// A decimal number of at most 5 digits, nothing else.
bool parse_number(std::string_view text, int& value);

}  // namespace ny94::data
