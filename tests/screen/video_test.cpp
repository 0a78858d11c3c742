#include "screen/video.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/headless_console.h"
#include "platform/machine.h"

namespace ny94::screen {
namespace {

using platform::row_text;

struct VideoFixture {
  VideoFixture() { machine.console = std::make_unique<platform::HeadlessConsole>(); }
  // Every cell of rows top..bottom holds its own letter, attribute 07.
  void letters(int top, int bottom) {
    for (int r = top; r <= bottom; ++r) {
      for (int c = 1; c <= 80; ++c) v().at(r, c) = {static_cast<uint8_t>('A' + (r + c) % 26), 0x07};
    }
  }
  platform::VideoMemory& v() { return machine.video; }
  platform::Machine machine;
  Ui ui{machine};
};

TEST(VideoText, WritesWithTheCurrentAttributeAndLeavesTheCursorOnTheLastCharacter) {
  VideoFixture f;
  f.ui.attr = 0x1E;
  put_text(f.ui, 5, 10, "Hello");
  EXPECT_EQ(row_text(f.v(), 5, 10, 14), "Hello");
  EXPECT_EQ(f.v().at(5, 14).attr, 0x1E);
  EXPECT_EQ(f.v().at(5, 15), platform::Cell{});
  EXPECT_EQ(f.v().cursor_row, 5);
  EXPECT_EQ(f.v().cursor_col, 14);

  f.ui.attr = 0x70;
  put_repeated(f.ui, 6, 78, '=', 5);  // runs on into the next row, like the BIOS
  EXPECT_EQ(row_text(f.v(), 6, 78, 80), "===");
  EXPECT_EQ(row_text(f.v(), 7, 1, 3), "== ");
  EXPECT_EQ(f.v().at(7, 2).attr, 0x70);
  EXPECT_EQ(read_char(f.ui, 5, 11), 'e');
  EXPECT_EQ(f.v().cursor_col, 11);
}

TEST(VideoText, NothingIsWrittenOffTheScreen) {
  VideoFixture f;
  f.ui.attr = 0x1E;
  put_text(f.ui, 3, 78, "ABCDEF");
  EXPECT_EQ(row_text(f.v(), 3, 78, 80), "ABC");
  EXPECT_EQ(row_text(f.v(), 4, 1, 3), "   ") << "put text does not wrap";
  put_repeated(f.ui, 25, 79, '#', 10);
  EXPECT_EQ(row_text(f.v(), 25, 79, 80), "##");
}

TEST(VideoWindow, ZeroLinesClearsAndMoreScrollUp) {
  VideoFixture f;
  f.letters(1, 25);
  const platform::VideoMemory before = f.v();
  f.ui.attr = 0x17;
  clear_window(f.ui, 2, 3, 10, 8, 20);
  for (int r = 3; r <= 6; ++r) {
    EXPECT_EQ(row_text(f.v(), r, 10, 20), row_text(before, r + 2, 10, 20)) << "row " << r;
  }
  EXPECT_EQ(row_text(f.v(), 7, 10, 20), std::string(11, ' '));
  EXPECT_EQ(row_text(f.v(), 8, 10, 20), std::string(11, ' '));
  EXPECT_EQ(f.v().at(8, 20).attr, 0x17);
  EXPECT_EQ(row_text(f.v(), 3, 1, 9), row_text(before, 3, 1, 9)) << "left of the window";
  EXPECT_EQ(row_text(f.v(), 3, 21, 80), row_text(before, 3, 21, 80)) << "right of the window";
  EXPECT_EQ(row_text(f.v(), 9, 1, 80), row_text(before, 9, 1, 80)) << "below the window";

  clear_window(f.ui, 0, 24, 1, 24, 56);
  EXPECT_EQ(row_text(f.v(), 24, 1, 56), std::string(56, ' '));
  EXPECT_EQ(f.v().at(24, 57), before.at(24, 57));
}

TEST(VideoBox, InteriorInTheMenuColourAndADoubleFrameInTheBoxColour) {
  VideoFixture f;
  f.letters(1, 25);
  f.ui.colours.menu = 0x30;
  f.ui.colours.box = 0x3F;
  double_box(f.ui, 3, 5, 7, 20);
  const auto ch = [&](int r, int c) { return f.v().at(r, c).ch; };
  EXPECT_EQ(ch(3, 5), 201);
  EXPECT_EQ(ch(3, 20), 187);
  EXPECT_EQ(ch(7, 5), 200);
  EXPECT_EQ(ch(7, 20), 188);
  for (int c = 6; c < 20; ++c) {
    EXPECT_EQ(ch(3, c), 205);
    EXPECT_EQ(ch(7, c), 205);
  }
  for (int r = 4; r <= 6; ++r) {
    EXPECT_EQ(ch(r, 5), 186);
    EXPECT_EQ(ch(r, 20), 186);
    EXPECT_EQ(row_text(f.v(), r, 6, 19), std::string(14, ' '));
    EXPECT_EQ(f.v().at(r, 12).attr, 0x30);
  }
  EXPECT_EQ(f.v().at(3, 5).attr, 0x3F);
  EXPECT_EQ(f.v().at(5, 20).attr, 0x3F);
  EXPECT_NE(ch(5, 21), ' ') << "outside the box";
}

TEST(VideoRect, SaveAndRestoreGiveBackTheCellsExactly) {
  VideoFixture f;
  f.letters(1, 25);
  const platform::VideoMemory before = f.v();
  Rectangle saved;
  save_rect(f.ui, 3, 4, 22, 78, saved);
  EXPECT_EQ(saved.size(), 20u * 75u);
  f.ui.attr = 0x4F;
  clear_window(f.ui, 0, 1, 1, 25, 80);
  restore_rect(f.ui, 3, 4, 22, 78, saved);
  EXPECT_EQ(f.v().at(3, 4), before.at(3, 4));
  EXPECT_EQ(f.v().at(22, 78), before.at(22, 78));
  EXPECT_EQ(row_text(f.v(), 10, 4, 78), row_text(before, 10, 4, 78));
  EXPECT_EQ(f.v().at(10, 3), (platform::Cell{' ', 0x4F})) << "outside the rectangle";
  EXPECT_EQ(f.v().at(23, 4), (platform::Cell{' ', 0x4F}));
}

TEST(VideoCursor, HidingAndShowingRestoresTheSavedShape) {
  VideoFixture f;
  f.v().cursor_start = 11;
  f.v().cursor_end = 12;
  save_cursor_shape(f.ui);
  set_cursor_hidden(f.ui, true);
  set_cursor(f.ui, 7, 33);
  int row = 0, col = 0, start = 0;
  get_cursor(f.ui, row, col, start);
  EXPECT_EQ(row, 7);
  EXPECT_EQ(col, 33);
  EXPECT_EQ(start, platform::kCursorHidden);
  set_cursor_hidden(f.ui, false);
  EXPECT_EQ(f.v().cursor_start, 11);
  EXPECT_EQ(f.v().cursor_end, 12);
}

}  // namespace
}  // namespace ny94::screen
