// A help topic or the audit report as the viewer holds it: the lines of one
// topic, each NUL-terminated, in a buffer of 7,656 bytes, with the start of
// each of the 25 pages.
#pragma once
#include <array>
#include <cstdint>
#include <cstdio>
#include <string_view>
#include <vector>

namespace ny94::help {

constexpr size_t kTextBufferSize = 7656;
constexpr int kPageCount = 25;      // page marks 0 .. 24
constexpr int kTopicIndexSize = 27;  // entries of the form help index
constexpr uint8_t kLineEnd = 255;
constexpr uint8_t kPageMark = '^';
constexpr uint8_t kTopicEnd = '~';
constexpr uint8_t kColourSwitch = 2;
// After the page mark byte, a value with this bit set is a line mark: the
// lines after it are about the screen rows from (value & 31) down, on the
// page the last page mark started.
constexpr uint8_t kRowMarkBit = 0x80;

struct RowMark {
  int page = 0;
  int row = 0;
  size_t at = 0;  // buffer position
};

struct HelpText {
  std::array<char, kTextBufferSize> buffer{};
  size_t end = 0;                          // one past the last line's NUL
  std::array<size_t, kPageCount> pages{};  // buffer positions
  std::vector<size_t> lines;               // start of each line, in order
  std::vector<RowMark> row_marks;          // in file order
  char kind = 'H';                         // 'A' the audit report, 'H' help

  int line_count() const { return static_cast<int>(lines.size()); }
  std::string_view line(int n) const { return {buffer.data() + lines[static_cast<size_t>(n)]}; }
  // The first line at or after page p's start (line_count() when none).
  int page_line(int page) const;
  // The line where the paragraph about screen row `row` of page p starts:
  // the last line mark of that page at or above the row, else the page.
  int row_line(int page, int row) const;
};

enum class TopicRead { kLoaded, kMissing };

// Reads topic `topic` (1..27 through the index at the file's start; 0 for a
// file without an index) from an open binary file.  kMissing when the index
// entry is 0 or points outside the file.  A topic too long for the buffer
// keeps the lines that fit whole.
TopicRead read_topic(std::FILE* file, int topic, HelpText& text);

}  // namespace ny94::help
