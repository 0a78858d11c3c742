// The emulated text-mode video memory: 25 rows of 80 (character, attribute)
// cells in code page 437, plus the hardware cursor.  Every drawing operation of
// the program writes here; a console backend shows it.
#pragma once
#include <array>
#include <cstdint>

namespace ny94::platform {

constexpr int kRows = 25;
constexpr int kCols = 80;

struct Cell {
  uint8_t ch = ' ';
  uint8_t attr = 0x07;
  bool operator==(const Cell&) const = default;
};

// Scan line value of the cursor start that means "cursor hidden".
constexpr uint8_t kCursorHidden = 0x20;

struct VideoMemory {
  std::array<Cell, kRows * kCols> cells{};
  int cursor_row = 1;  // 1-based
  int cursor_col = 1;  // 1-based
  uint8_t cursor_start = 6;
  uint8_t cursor_end = 7;

  // 1-based row and column; positions outside the screen are clamped to it,
  // so a stray write can never leave the buffer.
  Cell& at(int row, int col) { return cells[index(row, col)]; }
  const Cell& at(int row, int col) const { return cells[index(row, col)]; }
  bool cursor_visible() const { return cursor_start != kCursorHidden; }

  static int index(int row, int col) {
    if (row < 1) row = 1;
    if (row > kRows) row = kRows;
    if (col < 1) col = 1;
    if (col > kCols) col = kCols;
    return (row - 1) * kCols + (col - 1);
  }
};

}  // namespace ny94::platform
