#include "lexer.h"

#include "cp437.h"

namespace ny94::data {
namespace {

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool is_blank(char c) { return c == ' ' || c == '\t'; }

// Reads the quoted text starting after the opening quote at `at`.
bool quoted_text(std::string_view line, size_t& at, std::string& out, std::string& error) {
  std::string pending;  // UTF-8 not yet converted
  auto flush = [&]() {
    std::string bytes;
    if (!utf8_to_cp437(pending, bytes, error)) return false;
    out += bytes;
    pending.clear();
    return true;
  };
  while (at < line.size()) {
    const char c = line[at++];
    if (c == '"') return flush();
    if (c == '\t') {
      error = "tab in quoted text";
      return false;
    }
    if (c != '\\') {
      pending += c;
      continue;
    }
    if (at >= line.size()) break;
    const char e = line[at++];
    if (e == '"' || e == '\\') {
      pending += e;
    } else if (e == 'x' && at + 2 <= line.size() && hex_digit(line[at]) >= 0 &&
               hex_digit(line[at + 1]) >= 0) {
      if (!flush()) return false;
      out += static_cast<char>(hex_digit(line[at]) * 16 + hex_digit(line[at + 1]));
      at += 2;
    } else {
      error = std::string("unknown escape \\") + e + " (use \\\", \\\\ or \\xHH)";
      return false;
    }
  }
  error = "quoted text is not closed";
  return false;
}

}  // namespace

std::vector<std::string_view> split_lines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

bool tokenize(std::string_view line, std::vector<Token>& tokens, std::string& error) {
  tokens.clear();
  size_t at = 0;
  while (true) {
    while (at < line.size() && is_blank(line[at])) ++at;
    if (at >= line.size() || line[at] == '#') return true;
    Token t;
    if (line[at] == '"') {
      ++at;
      t.quoted = true;
      if (!quoted_text(line, at, t.text, error)) return false;
      if (at < line.size() && !is_blank(line[at]) && line[at] != '#') {
        error = "blank expected after quoted text";
        return false;
      }
    } else {
      const size_t start = at;
      while (at < line.size() && !is_blank(line[at]) && line[at] != '"') ++at;
      t.text = std::string(line.substr(start, at - start));
    }
    tokens.push_back(std::move(t));
  }
}

bool parse_number(std::string_view text, int& value) {
  if (text.empty() || text.size() > 5) return false;
  value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  return true;
}

}  // namespace ny94::data
