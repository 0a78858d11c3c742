// The completion lists VO94.KEY and their source.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "diagnostics.h"

namespace ny94::data {

constexpr size_t kMaxLists = 9;
constexpr int kListStoreBytes = 2000;   // each entry takes width + 1 bytes
constexpr size_t kMaxListName = 4;

struct KeyList {
  int source_line = 0;
  std::string name;
  int width = 0;
  std::vector<std::string> entries;
};

// Source: "list NAME WIDTH" starts a list, every other line is an entry;
// lines whose first non-blank character is "#" and blank lines are skipped;
// entries lose their surrounding blanks.
bool parse_key_lists(std::string_view text, std::string_view file, std::vector<KeyList>& out, Diagnostics& d);
// Checks the limits the loader has for all lists together.
bool check_key_lists(const std::vector<KeyList>& lists, std::string_view file, Diagnostics& d);

// VO94.KEY: "#NAME WW" (name in columns 2 to 5, width in 7 and 8), then the
// entries, one a line.
std::string encode_key_lists(const std::vector<KeyList>& lists);

}  // namespace ny94::data
