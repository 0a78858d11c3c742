#include "drivers.h"

#include <cctype>
#include <filesystem>
#include <string_view>

#include "settings/printer_codes.h"

namespace ny94::data {

namespace {


std::string strip_comment(std::string_view line) {
  bool quoted = false;
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '\\' && quoted) {
      ++i;
    } else if (line[i] == '"') {
      quoted = !quoted;
    } else if (line[i] == '#' && !quoted && (i == 0 || line[i - 1] == ' ')) {
      return std::string(line.substr(0, i));
    }
  }
  return std::string(line);
}

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// The bytes of a quoted control string; false with an error.
bool control_bytes(std::string_view text, std::string& out, const SourceFile& f, int line, Diagnostics& d) {
  if (text.size() < 2 || text.front() != '"' || text.back() != '"') {
    d.error(f.shown, line, "a control string is written in double quotes");
    return false;
  }
  text = text.substr(1, text.size() - 2);
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\\' && i + 1 < text.size()) {
      const char e = text[++i];
      if (e == 'e') {
        c = 27;
      } else if (e == '\\') {
        c = '\\';
      } else if (e == 'x' && i + 2 < text.size() + 0 && hex_digit(text[i + 1]) >= 0 && hex_digit(text[i + 2]) >= 0) {
        c = static_cast<char>(hex_digit(text[i + 1]) * 16 + hex_digit(text[i + 2]));
        i += 2;
      } else {
        d.error(f.shown, line, std::string("unknown escape \\") + e + " (\\e, \\xHH, \\\\)");
        return false;
      }
    } else if (c == '"') {
      d.error(f.shown, line, "a double quote cannot stand in a control string");
      return false;
    }
    // The driver file ends a string at a quote, a line at a line feed, and
    // the printer ends it at a NUL.
    if (c == '"' || c == '\n' || c == '\r' || c == '\0') {
      d.error(f.shown, line, "a control string cannot hold a NUL, a quote, a carriage return or a line feed");
      return false;
    }
    out += c;
  }
  return true;
}

bool number_list(std::string_view text, std::string& out, const SourceFile& f, int line, Diagnostics& d) {
  if (text.empty() || text.back() != ',') {
    d.error(f.shown, line, "a number list is decimal numbers, each followed by a comma");
    return false;
  }
  std::string number;
  for (char c : text) {
    if (c == ' ') continue;
    if (std::isdigit(static_cast<unsigned char>(c))) {
      number += c;
      continue;
    }
    if (c != ',' || number.empty() || number.size() > 5 || std::stoi(number) > 65535) {
      d.error(f.shown, line, "a number list is decimal numbers 0 to 65535, each followed by a comma");
      return false;
    }
    out += number + ",";
    number.clear();
  }
  return true;
}

}  // namespace

std::pair<std::string, std::string> compile_driver(const SourceFile& f, Diagnostics& d) {
  std::string stem = std::filesystem::path(f.path).stem().string();
  for (char& c : stem) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  const size_t errors = d.list.size();
  if (stem.empty() || stem.size() > 8) d.error(f.shown, 1, "a driver's file name has 1 to 8 characters");
  std::string out;
  int line_number = 0;
  size_t at = 0;
  while (at <= f.text.size()) {
    const size_t end = std::min(f.text.find('\n', at), f.text.size());
    std::string line = strip_comment(std::string_view(f.text).substr(at, end - at));
    at = end + 1;
    ++line_number;
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
    const size_t first = line.find_first_not_of(' ');
    if (first == std::string::npos) continue;
    line = line.substr(first);
    const char key = line[0];
    std::string value = line.size() > 1 ? line.substr(line.find_first_not_of(' ', 1) == std::string::npos
                                                          ? line.size()
                                                          : line.find_first_not_of(' ', 1))
                                        : "";
    if (line.size() > 1 && line[1] != ' ') {
      d.error(f.shown, line_number, "a key is one character followed by a blank");
      continue;
    }
    std::string bytes;
    if (key >= 'A' && key <= 'O') {
      if (control_bytes(value, bytes, f, line_number, d)) out += std::string(1, key) + "=\"" + bytes + "\"\n";
    } else if (settings::kNumberListKeys.find(key) != std::string_view::npos) {
      if (number_list(value, bytes, f, line_number, d)) out += std::string(1, key) + "=" + bytes + "\n";
    } else {
      d.error(f.shown, line_number, std::string("unknown key ") + key + " (A to O, or a number list key)");
    }
  }
  if (d.list.size() != errors) return {};
  return {stem + ".DRV", out};
}

}  // namespace ny94::data
