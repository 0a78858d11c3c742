#include "platform/dospath.h"

#include <array>
#include <cstring>

namespace ny94::platform {

namespace {

bool is_separator(char c) { return c == '\\' || c == '/'; }

char upper_char(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool name_char_valid(char c) {
  const auto u = static_cast<unsigned char>(c);
  if (u <= 32 || u >= 127) return false;
  return std::strchr("\"*+,./:;<=>?[\\]|", c) == nullptr;
}

// Name and extension laid out in the fixed 8 + 3 fields of a directory
// entry, blank-padded; a pattern's "*" fills the rest of its field with "?".
std::array<char, 11> fixed_fields(std::string_view text) {
  std::array<char, 11> out;
  out.fill(' ');
  const size_t dot = text.find('.');
  const std::string_view name = text.substr(0, dot);
  const std::string_view ext = dot == std::string_view::npos ? std::string_view{} : text.substr(dot + 1);
  auto fill = [&out](std::string_view part, size_t first, size_t width) {
    for (size_t i = 0; i < width && i < part.size(); ++i) {
      if (part[i] == '*') {
        for (size_t j = i; j < width; ++j) out[first + j] = '?';
        return;
      }
      out[first + i] = upper_char(part[i]);
    }
  };
  fill(name, 0, 8);
  fill(ext, 8, 3);
  return out;
}

}  // namespace

DosPath parse_dos_path(std::string_view text) {
  DosPath path;
  if (text.size() >= 2 && text[1] == ':' && drive_of_letter(text[0]) >= 0) {
    path.drive = drive_of_letter(text[0]);
    text.remove_prefix(2);
  }
  path.absolute = !text.empty() && is_separator(text.front());
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = start;
    while (end < text.size() && !is_separator(text[end])) ++end;
    if (end > start) path.components.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return path;
}

int drive_of_letter(char letter) {
  const char u = upper_char(letter);
  return (u >= 'A' && u <= 'Z') ? u - 'A' : -1;
}

std::string dos_upper(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = upper_char(c);
  return out;
}

bool dos_equal(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (upper_char(a[i]) != upper_char(b[i])) return false;
  }
  return true;
}

bool dos_name_valid(std::string_view name) {
  const size_t dot = name.find('.');
  const std::string_view base = name.substr(0, dot);
  if (base.empty() || base.size() > 8) return false;
  for (char c : base) {
    if (!name_char_valid(c)) return false;
  }
  if (dot == std::string_view::npos) return true;
  const std::string_view ext = name.substr(dot + 1);
  if (ext.empty() || ext.size() > 3) return false;
  for (char c : ext) {
    if (!name_char_valid(c)) return false;
  }
  return true;
}

bool dos_wildcard_match(std::string_view pattern, std::string_view name) {
  const auto want = fixed_fields(pattern);
  const auto have = fixed_fields(name);
  for (size_t i = 0; i < want.size(); ++i) {
    if (want[i] != '?' && want[i] != have[i]) return false;
  }
  return true;
}

DosStamp dos_stamp(std::time_t host_time) {
  std::tm t{};
  if (localtime_r(&host_time, &t) == nullptr || t.tm_year + 1900 < 1980) {
    return {static_cast<uint16_t>((1 << 5) | 1), 0};
  }
  if (t.tm_year + 1900 > 2107) {  // the last moment DOS can hold
    t = std::tm{};
    t.tm_year = 2107 - 1900;
    t.tm_mon = 11;
    t.tm_mday = 31;
    t.tm_hour = 23;
    t.tm_min = 59;
    t.tm_sec = 58;
  }
  DosStamp stamp;
  stamp.date = static_cast<uint16_t>(((t.tm_year + 1900 - 1980) << 9) | ((t.tm_mon + 1) << 5) | t.tm_mday);
  // A leap second (tm_sec 60) would carry into the minute; DOS has no room.
  const int seconds = t.tm_sec > 59 ? 59 : t.tm_sec;
  stamp.time = static_cast<uint16_t>((t.tm_hour << 11) | (t.tm_min << 5) | (seconds / 2));
  return stamp;
}

}  // namespace ny94::platform
