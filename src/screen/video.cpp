#include "screen/video.h"

#include <algorithm>

namespace ny94::screen {

namespace {

using platform::kCols;
using platform::kRows;

bool on_screen(int row, int col) { return row >= 1 && row <= kRows && col >= 1 && col <= kCols; }

platform::VideoMemory& video(Ui& ui) { return ui.machine.video; }

// Clamps a rectangle to the screen; false when nothing of it is left.
bool clamp_rect(int& top, int& left, int& bottom, int& right) {
  top = std::max(top, 1);
  left = std::max(left, 1);
  bottom = std::min(bottom, kRows);
  right = std::min(right, kCols);
  return top <= bottom && left <= right;
}

}  // namespace

void video_init(Ui& ui) {
  // The emulated adapter is always a colour VGA in 80x25 text mode, so the
  // mode never needs setting and the video memory can be written freely.
  ui.video_page = 0;
  ui.direct_write = true;
}

void save_cursor_shape(Ui& ui) {
  ui.saved_cursor_start = video(ui).cursor_start;
  ui.saved_cursor_end = video(ui).cursor_end;
}

void set_cursor_hidden(Ui& ui, bool hidden) {
  if (hidden) {
    video(ui).cursor_start = platform::kCursorHidden;
  } else {
    video(ui).cursor_start = ui.saved_cursor_start;
    video(ui).cursor_end = ui.saved_cursor_end;
  }
}

void get_cursor(const Ui& ui, int& row, int& col, int& start_line) {
  const auto& v = ui.machine.video;
  row = v.cursor_row;
  col = v.cursor_col;
  start_line = v.cursor_start;
}

void set_cursor(Ui& ui, int row, int col) {
  video(ui).cursor_row = std::clamp(row, 1, kRows);
  video(ui).cursor_col = std::clamp(col, 1, kCols);
}

CursorState save_cursor(const Ui& ui) {
  const auto& v = ui.machine.video;
  return {v.cursor_row, v.cursor_col, v.cursor_start, v.cursor_end};
}

void restore_cursor(Ui& ui, const CursorState& cursor) {
  set_cursor(ui, cursor.row, cursor.col);
  video(ui).cursor_start = cursor.start;
  video(ui).cursor_end = cursor.end;
}

KeepCursorAndAttr::~KeepCursorAndAttr() {
  restore_cursor(ui_, cursor_);
  ui_.attr = attr_;
}

void put_char(Ui& ui, int row, int col, uint8_t ch) {
  set_cursor(ui, row, col);
  if (on_screen(row, col)) video(ui).at(row, col) = {ch, ui.attr};
}

void put_repeated(Ui& ui, int row, int col, uint8_t ch, int count) {
  set_cursor(ui, row, col);
  if (!on_screen(row, col)) return;
  // Like the BIOS, a long repeat runs on into the following rows; it stops
  // at the end of the screen.
  auto& cells = video(ui).cells;
  size_t i = static_cast<size_t>(platform::VideoMemory::index(row, col));
  for (int n = 0; n < count && i < cells.size(); ++n, ++i) cells[i] = {ch, ui.attr};
}

void put_text(Ui& ui, int row, int col, std::string_view text) {
  for (size_t i = 0; i < text.size(); ++i) {
    put_char(ui, row, col + static_cast<int>(i), static_cast<uint8_t>(text[i]));
  }
}

uint8_t read_char(Ui& ui, int row, int col) {
  set_cursor(ui, row, col);
  return video(ui).at(row, col).ch;
}

void clear_window(Ui& ui, int lines, int top, int left, int bottom, int right) {
  if (!clamp_rect(top, left, bottom, right)) return;
  auto& v = video(ui);
  const int height = bottom - top + 1;
  if (lines <= 0 || lines >= height) lines = height;
  for (int r = top; r <= bottom - lines; ++r) {
    for (int c = left; c <= right; ++c) v.at(r, c) = v.at(r + lines, c);
  }
  for (int r = std::max(top, bottom - lines + 1); r <= bottom; ++r) {
    for (int c = left; c <= right; ++c) v.at(r, c) = {' ', ui.attr};
  }
  // A clear that wipes the clock or the lock indicators has them drawn again
  // at the next wait for a key, instead of leaving them off until they change.
  if (top == 1 && right >= 66) ui.last_clock[0] = 0;
  if (top <= 24 && bottom >= 24 && left <= 63 && right >= 56) ui.last_keyboard_flags = -1;
}

void double_box(Ui& ui, int top, int left, int bottom, int right) {
  ui.attr = ui.colours.menu;
  clear_window(ui, 0, top, left, bottom, right);
  ui.attr = ui.colours.box;
  put_repeated(ui, top, left, 205, right - left);
  put_repeated(ui, bottom, left, 205, right - left);
  for (int r = top + 1; r < bottom; ++r) {
    put_char(ui, r, left, 186);
    put_char(ui, r, right, 186);
  }
  put_char(ui, top, left, 201);
  put_char(ui, top, right, 187);
  put_char(ui, bottom, left, 200);
  put_char(ui, bottom, right, 188);
}

void save_rect(const Ui& ui, int top, int left, int bottom, int right, Rectangle& buffer) {
  buffer.clear();
  if (!clamp_rect(top, left, bottom, right)) return;
  const auto& v = ui.machine.video;
  for (int r = top; r <= bottom; ++r) {
    auto first = v.cells.begin() + platform::VideoMemory::index(r, left);
    buffer.insert(buffer.end(), first, first + (right - left + 1));
  }
}

void restore_rect(Ui& ui, int top, int left, int bottom, int right, const Rectangle& buffer) {
  if (!clamp_rect(top, left, bottom, right)) return;
  auto& v = video(ui);
  const size_t width = static_cast<size_t>(right - left + 1);
  size_t from = 0;
  for (int r = top; r <= bottom && from + width <= buffer.size(); ++r, from += width) {
    std::copy_n(buffer.begin() + static_cast<std::ptrdiff_t>(from), width,
                v.cells.begin() + platform::VideoMemory::index(r, left));
  }
}

}  // namespace ny94::screen
