// Blanks off the ends of texts: record fields and screen texts are padded
// with spaces; data sources, settings and mappings may also hold tabs.
#pragma once
#include <string>
#include <string_view>

namespace ny94::base {

// Cuts the trailing spaces, in place.
inline void trim_right(std::string& text) {
  const size_t last = text.find_last_not_of(' ');
  text.erase(last == std::string::npos ? 0 : last + 1);
}

// The text without its trailing spaces.
inline std::string trimmed_right(std::string_view text) {
  const size_t last = text.find_last_not_of(' ');
  return std::string(last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1));
}

// The text without its leading and trailing spaces.
inline std::string trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// The part of the text between its leading and trailing spaces and tabs.
constexpr std::string_view trim_blanks(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace ny94::base
