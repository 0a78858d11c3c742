#include "base/text_trim.h"
#include "keylists.h"

#include <cstdio>

#include "lexer.h"

namespace ny94::data {
namespace {

bool list_name(std::string_view name) {
  if (name.empty() || name.size() > kMaxListName) return false;
  for (char c : name) {
    if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
  }
  return true;
}

}  // namespace

bool parse_key_lists(std::string_view text, std::string_view file, std::vector<KeyList>& out, Diagnostics& d) {
  const size_t errors_before = d.list.size();
  int line_number = 0;
  std::vector<Token> tokens;
  std::string lex_error;
  for (std::string_view raw : split_lines(text)) {
    ++line_number;
    const std::string_view line = base::trim_blanks(raw);
    if (line.empty() || line[0] == '#') continue;
    auto error = [&](std::string message) { d.error(file, line_number, std::move(message)); };
    if (line.starts_with("list ") || line == "list") {
      KeyList list;
      list.source_line = line_number;
      if (!tokenize(line, tokens, lex_error) || tokens.size() != 3) {
        error("expected \"list NAME WIDTH\"");
        continue;
      }
      list.name = tokens[1].text;
      if (!list_name(list.name)) error("list name \"" + list.name + "\" must be 1 to 4 capital letters and digits");
      if (!parse_number(tokens[2].text, list.width) || list.width < 1 || list.width > 99) {
        error("list width must be 1 to 99");
      }
      for (const KeyList& other : out) {
        if (other.name == list.name) error("list \"" + list.name + "\" already given on line " + std::to_string(other.source_line));
      }
      out.push_back(std::move(list));
      continue;
    }
    if (out.empty()) {
      error("entry before the first \"list NAME WIDTH\"");
      continue;
    }
    KeyList& list = out.back();
    for (char c : line) {
      if (c < ' ' || c > '~') {
        error("entries are printable ASCII");
        break;
      }
    }
    if (static_cast<int>(line.size()) > list.width) {
      error("entry \"" + std::string(line) + "\" is longer than the list's width " + std::to_string(list.width));
    }
    list.entries.emplace_back(line);
  }
  return d.list.size() == errors_before;
}

bool check_key_lists(const std::vector<KeyList>& lists, std::string_view file, Diagnostics& d) {
  const size_t errors_before = d.list.size();
  if (lists.size() > kMaxLists) {
    d.error(file, lists[kMaxLists].source_line, "more than 9 lists: the program loads 9");
  }
  int store = 0;
  for (const KeyList& list : lists) {
    if (list.entries.empty()) d.error(file, list.source_line, "list \"" + list.name + "\" has no entries");
    const int before = store;
    store += static_cast<int>(list.entries.size()) * (list.width + 1);
    if (before <= kListStoreBytes && store > kListStoreBytes) {
      d.error(file, list.source_line,
              "the lists take " + std::to_string(store) + " bytes here, more than the store of 2000 bytes");
    }
  }
  return d.list.size() == errors_before;
}

std::string encode_key_lists(const std::vector<KeyList>& lists) {
  std::string out;
  for (const KeyList& list : lists) {
    char header[16];
    std::snprintf(header, sizeof header, "#%-4s %02d\n", list.name.c_str(), list.width);
    out += header;
    for (const std::string& e : list.entries) out += e + "\n";
  }
  return out;
}

}  // namespace ny94::data
