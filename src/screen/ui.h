// State of the text layer and the menu layer: the current attribute, the
// colours, the key tables of the screen being shown, the message line and
// the indicators.  One per Program; every drawing function takes it.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/machine.h"
#include "screen/colours.h"

namespace ny94::screen {

struct KeyTables {
  std::array<int, 30> exit_keys{};     // 0 = empty slot
  std::array<uint8_t, 10> labels{};    // label number per F1..F10, 0 = none
  bool page_keys = false;              // PgUp/PgDn also end input
};

struct Ui {
  explicit Ui(platform::Machine& m) : machine(m) {}

  platform::Machine& machine;
  uint8_t attr = 0x07;                 // current attribute
  uint8_t video_page = 0;
  uint8_t saved_cursor_start = 6;
  uint8_t saved_cursor_end = 7;
  bool direct_write = true;
  Colours colours{};
  KeyTables keys{};
  bool message_shown = false;
  // The number of the message shown last (-1: the line holds a notice of
  // another kind), so that a caller can name it without reading the screen.
  int last_message = -1;
  int held_message = 0;                // shown once a key has cleared the one on row 24
  char last_clock[6] = {};             // "hh:mm"; first byte 0 forces a redraw
  int last_keyboard_flags = -1;
  int remembered_item = 0;
  std::string version_label = "VO94PRO.mmdd";
  std::string title_code = "00000";    // option: shown on every page-1 screen
  std::string menu_file = "NYSCRN1.S94";
  bool use_drive_b = false;            // program files are read from B:
  // F1 on a menu or dialog page of menu_file: shows that screen's help.
  // Unset, F1 there does nothing.
  std::function<void(int page)> screen_help;
};

}  // namespace ny94::screen
