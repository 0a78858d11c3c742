#include "screen/keyboard.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/headless_console.h"
#include "platform/machine.h"
#include "screen/video.h"

namespace ny94::screen {
namespace {

using platform::row_text;

struct KeyboardFixture {
  KeyboardFixture() {
    auto c = std::make_unique<platform::HeadlessConsole>();
    console = c.get();
    machine.console = std::move(c);
    machine.clock = platform::Clock(platform::DateTime{1995, 4, 15, 10, 30, 0});
    ui.colours.title = 0x1F;
    ui.colours.key_number = 0x1B;
    ui.colours.message_line = 0x17;
    // The caller's cursor and attribute, which the background writes keep.
    machine.video.cursor_start = 6;
    set_cursor(ui, 12, 34);
    ui.attr = 0x4E;
  }
  void expect_caller_state_kept() const {
    EXPECT_EQ(machine.video.cursor_row, 12);
    EXPECT_EQ(machine.video.cursor_col, 34);
    EXPECT_EQ(machine.video.cursor_start, 6);
    EXPECT_EQ(ui.attr, 0x4E);
  }
  platform::VideoMemory& v() { return machine.video; }
  platform::Machine machine;
  platform::HeadlessConsole* console = nullptr;
  Ui ui{machine};
};

TEST(KeyboardClock, DateAndTimeInTheTitleColourOnlyWhenTheMinuteChanges) {
  KeyboardFixture f;
  show_clock(f.ui);
  EXPECT_EQ(row_text(f.v(), 1, 66, 80), "04/15/95 10:30 ");
  EXPECT_EQ(f.v().at(1, 66).attr, 0x1F);
  EXPECT_EQ(f.v().at(1, 79).attr, 0x1F);
  f.expect_caller_state_kept();

  f.v().at(1, 75).ch = 'x';
  show_clock(f.ui);
  EXPECT_EQ(f.v().at(1, 75).ch, 'x') << "same minute: not redrawn";

  f.ui.last_clock[0] = '\0';
  show_clock(f.ui);
  EXPECT_EQ(f.v().at(1, 75).ch, '1') << "a cleared clock text forces the redraw";

  f.machine.clock = platform::Clock(platform::DateTime{1995, 4, 16, 0, 5, 59});
  show_clock(f.ui);
  EXPECT_EQ(row_text(f.v(), 1, 66, 79), "04/16/95 00:05");
}

TEST(KeyboardLocks, IndicatorsFollowTheFlagsInTheKeyNumberColour) {
  KeyboardFixture f;
  f.machine.keyboard_flags = platform::kFlagCapsLock | platform::kFlagNumLock;
  lock_indicators(f.ui, false);
  EXPECT_EQ(row_text(f.v(), 24, 56, 63), "NUM CAPS");
  EXPECT_EQ(f.v().at(24, 56).attr, 0x1B);
  EXPECT_EQ(f.v().at(24, 63).attr, 0x1B);
  f.expect_caller_state_kept();

  f.v().at(24, 60).ch = 'x';
  lock_indicators(f.ui, false);
  EXPECT_EQ(f.v().at(24, 60).ch, 'x') << "unchanged flags: not redrawn";
  lock_indicators(f.ui, true);
  EXPECT_EQ(f.v().at(24, 60).ch, 'C') << "forced";

  f.machine.keyboard_flags = platform::kFlagCapsLock;
  lock_indicators(f.ui, false);
  EXPECT_EQ(row_text(f.v(), 24, 56, 63), "    CAPS");
}

TEST(KeyboardWait, AKeyClearsAShowingMessageButStaysWaiting) {
  KeyboardFixture f;
  f.ui.last_keyboard_flags = 0;  // indicators already shown
  f.ui.colours.message_line = 0x17;
  for (int c = 1; c <= 80; ++c) f.v().at(24, c) = {'x', 0x1B};
  f.ui.message_shown = true;
  set_cursor_hidden(f.ui, true);
  f.console->push_script("a{F10}");

  wait_for_key(f.ui);
  EXPECT_FALSE(f.ui.message_shown);
  EXPECT_EQ(row_text(f.v(), 24, 1, 56), std::string(56, ' '));
  EXPECT_EQ(f.v().at(24, 56).attr, 0x17);
  EXPECT_EQ(row_text(f.v(), 24, 57, 80), std::string(24, 'x'));
  EXPECT_EQ(f.v().cursor_row, 12);
  EXPECT_EQ(f.v().cursor_col, 34);
  EXPECT_EQ(f.v().cursor_start, platform::kCursorHidden) << "a hidden cursor stays hidden";
  EXPECT_EQ(f.console->keys_left(), 2u) << "the key is not taken";
  EXPECT_GE(f.console->presents(), 1);
  EXPECT_EQ(row_text(f.console->last_presented(), 1, 75, 79), "10:30") << "clock shown while waiting";

  for (int c = 1; c <= 56; ++c) f.v().at(24, c).ch = 'y';
  EXPECT_EQ(get_key(f.ui), 'a');
  EXPECT_EQ(get_key(f.ui), 190);
  EXPECT_EQ(row_text(f.v(), 24, 1, 3), "yyy") << "no message: the line is left alone";
}

}  // namespace
}  // namespace ny94::screen
