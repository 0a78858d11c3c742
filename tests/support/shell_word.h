// A path as one word of a shell command, whatever it holds: blanks, quotes
// and all.
#pragma once
#include <string>

namespace ny94::test {

inline std::string shell_word(const std::string& text) {
  std::string out = "'";
  for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

}  // namespace ny94::test
