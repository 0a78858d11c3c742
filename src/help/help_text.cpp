#include "help/help_text.h"

#include <algorithm>

namespace ny94::help {

namespace {

bool topic_offset(std::FILE* file, int topic, long& offset) {
  uint8_t index[kTopicIndexSize * 4];
  if (std::fseek(file, 0, SEEK_SET) != 0 || std::fread(index, 1, sizeof index, file) != sizeof index) return false;
  const uint8_t* e = index + (topic - 1) * 4;
  const uint32_t at = static_cast<uint32_t>(e[0]) | static_cast<uint32_t>(e[1]) << 8 |
                      static_cast<uint32_t>(e[2]) << 16 | static_cast<uint32_t>(e[3]) << 24;
  if (at == 0 || std::fseek(file, 0, SEEK_END) != 0) return false;
  const long size = std::ftell(file);
  if (size < 0 || at >= static_cast<uint32_t>(size)) return false;
  offset = static_cast<long>(at);
  return std::fseek(file, offset, SEEK_SET) == 0;
}

}  // namespace

int HelpText::page_line(int page) const {
  const size_t at = pages[static_cast<size_t>(std::clamp(page, 0, kPageCount - 1))];
  return static_cast<int>(std::lower_bound(lines.begin(), lines.end(), at) - lines.begin());
}

int HelpText::row_line(int page, int row) const {
  size_t at = pages[static_cast<size_t>(std::clamp(page, 0, kPageCount - 1))];
  for (const RowMark& m : row_marks) {
    if (m.page == page && m.row <= row) at = m.at;
  }
  return static_cast<int>(std::lower_bound(lines.begin(), lines.end(), at) - lines.begin());
}

TopicRead read_topic(std::FILE* file, int topic, HelpText& text) {
  text.end = 0;
  text.lines.clear();
  text.pages.fill(0);
  text.row_marks.clear();
  int page_now = 0;
  if (topic < 0 || topic > kTopicIndexSize) return TopicRead::kMissing;
  if (topic > 0) {
    long offset = 0;
    if (!topic_offset(file, topic, offset)) return TopicRead::kMissing;
  }
  for (;;) {
    int c = std::fgetc(file);
    if (c == EOF || c == kTopicEnd) break;
    if (c == kPageMark) {
      const int page = std::fgetc(file);
      if (page == EOF) break;
      if (page < kPageCount) {
        text.pages[static_cast<size_t>(page)] = text.end;
        page_now = page;
      } else if (page & kRowMarkBit) {
        text.row_marks.push_back({page_now, page & 0x1F, text.end});
      }
      continue;
    }
    // A line, kept only when it fits whole with its NUL.
    const size_t start = text.end;
    size_t at = start;
    bool fits = true;
    for (; c != EOF && c != kLineEnd; c = std::fgetc(file)) {
      if (at + 1 >= kTextBufferSize) {
        fits = false;
        break;
      }
      text.buffer[at++] = c == 0 ? ' ' : static_cast<char>(c);
    }
    if (!fits) break;
    text.buffer[at++] = '\0';
    text.lines.push_back(start);
    text.end = at;
    if (c == EOF) break;
  }
  // A page mark after the last line that fitted points at the end.
  for (size_t& p : text.pages) p = std::min(p, text.end);
  for (RowMark& m : text.row_marks) m.at = std::min(m.at, text.end);
  return TopicRead::kLoaded;
}

}  // namespace ny94::help
