#include "screen/keyboard.h"

#include <cstdio>
#include <cstring>

#include "platform/termination.h"
#include "screen/menu.h"
#include "screen/video.h"

namespace ny94::screen {

namespace {

constexpr int kPollMs = 250;  // the clock and indicators are looked at this often

}  // namespace

void wait_for_key(Ui& ui) {
  auto& console = *ui.machine.console;
  for (;;) {
    if (const int sig = platform::termination_requested(); sig != 0 && ui.machine.on_termination)
      ui.machine.on_termination(sig);
    lock_indicators(ui, false);
    show_clock(ui);
    console.present(ui.machine.video);
    if (console.key_waiting(kPollMs)) break;
  }
  if (ui.message_shown) {
    KeepCursorAndAttr keep(ui);
    ui.attr = ui.colours.message_line;
    clear_window(ui, 0, 24, 1, 24, 56);
    ui.message_shown = false;
  }
  if (ui.held_message != 0) {
    const int held = ui.held_message;
    ui.held_message = 0;
    show_message(ui, held);
  }
}

int get_key(Ui& ui) {
  wait_for_key(ui);
  return ui.machine.console->read_key();
}

void lock_indicators(Ui& ui, bool force) {
  const int flags = ui.machine.keyboard_flags;
  if (!force && flags == ui.last_keyboard_flags) return;
  ui.last_keyboard_flags = flags;
  KeepCursorAndAttr keep(ui);
  set_cursor_hidden(ui, true);
  ui.attr = ui.colours.key_number;
  put_text(ui, 24, 60, (flags & platform::kFlagCapsLock) ? "CAPS" : "    ");
  put_text(ui, 24, 56, (flags & platform::kFlagNumLock) ? "NUM" : "   ");
}

void show_clock(Ui& ui) {
  const platform::DateTime now = ui.machine.clock.now();
  char hhmm[8];
  std::snprintf(hhmm, sizeof hhmm, "%02d:%02d", now.hour % 100, now.minute % 100);
  if (std::memcmp(hhmm, ui.last_clock, 5) == 0) return;
  std::memcpy(ui.last_clock, hhmm, 5);
  ui.last_clock[5] = '\0';
  char mmddyy[12];
  std::snprintf(mmddyy, sizeof mmddyy, "%02d/%02d/%02d", now.month % 100, now.day % 100, now.year % 100);
  KeepCursorAndAttr keep(ui);
  set_cursor_hidden(ui, true);
  ui.attr = ui.colours.title;
  put_text(ui, 1, 66, mmddyy);
  put_text(ui, 1, 75, hhmm);
}

}  // namespace ny94::screen
