#include "screen/text.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace ny94::screen {

namespace {

std::string right_aligned(std::string text, int width) {
  if (static_cast<int>(text.size()) < width) text.insert(0, static_cast<size_t>(width) - text.size(), ' ');
  return text;
}

std::string blanks(int width) { return std::string(static_cast<size_t>(std::max(width, 0)), ' '); }

}  // namespace

void fill(char* dest, char c, int n) {
  n = std::max(n, 0);
  std::memset(dest, c, static_cast<size_t>(n));
  dest[n] = '\0';
}

int count_blanks(std::string_view text) {
  return static_cast<int>(std::count(text.begin(), text.end(), ' '));
}

void remove_blanks(std::string& text) { std::erase(text, ' '); }

int last_non_blank(std::string_view text) {
  if (text.empty()) return 0;
  const size_t last = text.find_last_not_of(' ');
  const int past = last == std::string_view::npos ? 0 : static_cast<int>(last) + 1;
  return std::min(past, static_cast<int>(text.size()) - 1);
}

int find_char(std::string_view text, char c, int start) {
  if (start < 0) start = 0;
  const size_t at = text.find(c, static_cast<size_t>(start));
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

int first_non_blank(std::string_view text, int start) {
  if (start < 0) start = 0;
  const size_t at = text.find_first_not_of(' ', static_cast<size_t>(start));
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

void copy_at_most(char* dest, std::string_view src, int n) {
  size_t len = 0;
  const size_t limit = static_cast<size_t>(std::max(n, 0));
  while (len < limit && len < src.size() && src[len] != '\0') ++len;
  std::memcpy(dest, src.data(), len);
  dest[len] = '\0';
}

int shift_left(std::string& text, int n) {
  if (n < 0) return -1;
  const size_t lead = text.find_first_not_of(' ');
  const size_t blanks_in_front = lead == std::string::npos ? text.size() : lead;
  if (blanks_in_front < static_cast<size_t>(n)) return -1;
  text.erase(0, static_cast<size_t>(n));
  text.append(static_cast<size_t>(n), ' ');
  return 0;
}

int shift_right(std::string& text, int n) {
  if (n < 0 || static_cast<size_t>(n) >= text.size()) return -1;
  text.resize(text.size() - static_cast<size_t>(n));
  text.insert(0, static_cast<size_t>(n), ' ');
  return 0;
}

int read_line(std::FILE* file, std::string& line) {
  line.clear();
  if (file == nullptr) return 0;
  for (;;) {
    const int c = std::fgetc(file);
    if (c == EOF) return 0;  // also drops a last line without a line feed
    if (c == '\n') return 1;
    if (c != '\r') line.push_back(static_cast<char>(c));
  }
}

std::string build_path(std::string_view dir, std::string_view name, std::string_view ext) {
  std::string path(dir);
  remove_blanks(path);
  if (path.size() > 3) path.push_back('\\');
  path.append(name);
  remove_blanks(path);
  path.append(ext);
  remove_blanks(path);
  return path;
}

std::string format_integer(int16_t value, int width) {
  return right_aligned(std::to_string(value), width);
}

std::string format_amount(int32_t value, int width, int decimals) {
  if (value == 0) return blanks(width);
  const int64_t wide = value;
  std::string digits = std::to_string(std::llabs(wide));
  std::string text;
  if (decimals > 0) {
    const size_t d = static_cast<size_t>(decimals);
    // Below one unit the point comes first and the fraction keeps all its
    // places: 5 with 2 decimals is .05, 5 with 4 decimals .0005.
    if (digits.size() < d) digits.insert(0, d - digits.size(), '0');
    text = digits.substr(0, digits.size() - d) + "." + digits.substr(digits.size() - d);
  } else {
    text = digits;
  }
  if (value < 0) text.insert(0, 1, '-');
  return right_aligned(text, width);
}

std::string format_whole_dollars(int32_t cents, int width) {
  if (cents == 0) return blanks(width);
  const int64_t dollars = std::llabs(static_cast<int64_t>(cents)) / 100;
  std::string text = std::to_string(dollars) + ".";
  if (cents < 0) text.insert(0, 1, '-');
  return right_aligned(text, width);
}

}  // namespace ny94::screen
