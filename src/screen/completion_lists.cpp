// The field completion lists of VO94.KEY: "#" lines name a list and its
// entry width, the lines after them are its entries.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "screen/screenfile.h"
#include "screen/text.h"
#include "screen/ui.h"

namespace ny94::screen {
namespace {

constexpr size_t kNameColumns = 4;   // columns 2 to 5
constexpr size_t kWidthColumn = 6;   // columns 7 and 8, 0-based

CompletionList read_header(const std::string& line) {
  CompletionList list;
  for (size_t i = 1; i <= kNameColumns && i < line.size(); ++i) {
    if (line[i] != ' ') list.name.push_back(line[i]);
  }
  if (line.size() > kWidthColumn) {
    list.width = std::atoi(line.substr(kWidthColumn, 2).c_str());
    if (list.width < 0) list.width = 0;
  }
  return list;
}

}  // namespace

void load_completion_lists(Screen& s) {
  s.lists.clear();
  platform::Drives& drives = s.ui.machine.drives;
  std::FILE* file = drives.open("VO94.KEY", "rb");
  if (file == nullptr) file = drives.open("B:VO94.KEY", "rb");
  if (file == nullptr) return;
  int store_used = 0;
  std::string line;
  while (read_line(file, line) != 0) {
    if (!line.empty() && line[0] == '#') {
      if (static_cast<int>(s.lists.size()) == kMaxCompletionLists) break;
      s.lists.push_back(read_header(line));
      continue;
    }
    if (s.lists.empty()) continue;  // an entry of no list
    CompletionList& list = s.lists.back();
    if (store_used + list.width + 1 > kCompletionStoreBytes) break;
    store_used += list.width + 1;
    std::string entry = line.substr(0, static_cast<size_t>(list.width));
    entry.resize(static_cast<size_t>(list.width), ' ');
    list.entries.push_back(std::move(entry));
  }
  std::fclose(file);
}

}  // namespace ny94::screen
