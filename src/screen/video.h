// The BIOS-style text layer: 1-based rows and columns, one current attribute,
// and direct saves and restores of screen rectangles.
#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/video_memory.h"
#include "screen/ui.h"

namespace ny94::screen {

void video_init(Ui& ui);
void save_cursor_shape(Ui& ui);
// true hides the cursor, false restores the saved shape.
void set_cursor_hidden(Ui& ui, bool hidden);
void get_cursor(const Ui& ui, int& row, int& col, int& start_line);
void set_cursor(Ui& ui, int row, int col);

// Position and shape of the cursor, kept by the background writers (clock,
// lock indicators, message line) so the caller's cursor is left as it was.
struct CursorState {
  int row = 1;
  int col = 1;
  uint8_t start = 6;
  uint8_t end = 7;
};
CursorState save_cursor(const Ui& ui);
void restore_cursor(Ui& ui, const CursorState& cursor);

// Keeps the caller's cursor and current attribute across a write that is
// not the caller's own (clock, lock indicators, message line).
class KeepCursorAndAttr {
 public:
  explicit KeepCursorAndAttr(Ui& ui) : ui_(ui), cursor_(save_cursor(ui)), attr_(ui.attr) {}
  ~KeepCursorAndAttr();
  KeepCursorAndAttr(const KeepCursorAndAttr&) = delete;
  KeepCursorAndAttr& operator=(const KeepCursorAndAttr&) = delete;

 private:
  Ui& ui_;
  CursorState cursor_;
  uint8_t attr_;
};

void put_char(Ui& ui, int row, int col, uint8_t ch);
void put_repeated(Ui& ui, int row, int col, uint8_t ch, int count);
void put_text(Ui& ui, int row, int col, std::string_view text);
uint8_t read_char(Ui& ui, int row, int col);
// BIOS scroll-up of the window by `lines` (0 clears it), filling with the
// current attribute.
void clear_window(Ui& ui, int lines, int top, int left, int bottom, int right);
// Window cleared in the menu colour, frame drawn in the box colour.
void double_box(Ui& ui, int top, int left, int bottom, int right);

using Rectangle = std::vector<platform::Cell>;
void save_rect(const Ui& ui, int top, int left, int bottom, int right, Rectangle& buffer);
void restore_rect(Ui& ui, int top, int left, int bottom, int right, const Rectangle& buffer);

}  // namespace ny94::screen
