// A screen layer on a headless machine with hand-made menu fields bound to
// storage of their own, for the tests of the pick list, the field editor and
// dialog entry.  Fields go on menu page 1; draw() shows their values as the
// page drawer does, which is where the editor reads them from.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/session.h"
#include "platform/headless_console.h"
#include "platform/machine.h"
#include "screen/menu.h"
#include "screen/messages.h"
#include "screen/screenfile.h"
#include "settings/options.h"
#include "support/recording_console.h"
#include "support/temp_dir.h"
#include "support/session_stack.h"

namespace ny94::test {



struct EditorFixture : SessionStack {
  EditorFixture() : SessionStack(std::make_unique<RecordingConsole>()) {
    ui.colours = kDistinctColours;
    s.forms[0].pages = 1;
    screen::select_form(s, 0);
  }

  // A field on menu page 1 bound to its own storage; returns its index.
  int add(int row, int column, uint8_t type, int width, std::string_view code = {}) {
    screen::FieldDesc d;
    d.row = static_cast<uint8_t>(row);
    d.column = static_cast<uint8_t>(column);
    d.type = type;
    d.width = static_cast<uint8_t>(width);
    d.has_code = !code.empty();
    d.code = std::string(code);
    const size_t index = s.store.menus.fields.size();
    d.value = values.at(index).data();
    s.store.menus.fields.push_back(d);
    s.store.field_start[2] = static_cast<uint16_t>(index + 1);
    if (screen::type_letter(type) == 'A') set_text(static_cast<int>(index), "");
    return static_cast<int>(index);
  }

  screen::FieldDesc& field(int i) { return s.store.menus.fields.at(static_cast<size_t>(i)); }
  uint8_t* value(int i) { return field(i).value; }
  void set_text(int i, std::string_view text) {
    const int w = field(i).width;
    for (int k = 0; k < w; ++k) value(i)[k] = static_cast<uint8_t>(k < static_cast<int>(text.size()) ? text[k] : ' ');
    value(i)[w] = 0;
  }
  std::string text(int i) { return std::string(reinterpret_cast<const char*>(value(i)), field(i).width); }
  void set_i32(int i, int32_t v) { std::memcpy(value(i), &v, 4); }
  int32_t i32(int i) {
    int32_t v;
    std::memcpy(&v, value(i), 4);
    return v;
  }
  int16_t i16(int i) {
    int16_t v;
    std::memcpy(&v, value(i), 2);
    return v;
  }

  void draw() { screen::draw_page_fields(s, 0, 1); }
  void keys(std::string_view script) { ASSERT_TRUE(console().push_script(script)) << script; }

  RecordingConsole& console() { return static_cast<RecordingConsole&>(*machine.console); }
  // Row text of the screen as it stood when key number n (0-based) was read.
  std::string row_at_key(size_t n, int r, int from = 1, int to = 80) {
    return platform::row_text(console().history.at(n), r, from, to);
  }
  std::string row(int r, int from = 1, int to = 80) const { return platform::row_text(machine.video, r, from, to); }
  uint8_t attr(int r, int col) const { return machine.video.at(r, col).attr; }
  std::string message_line() const { return platform::row_text(machine.video, 24, 3, 52); }
  static std::string message(int n) {
    std::string text(screen::message_text(n).substr(1));
    text.resize(50, ' ');
    return text;
  }

  std::array<std::array<uint8_t, 132>, 16> values{};
};

}  // namespace ny94::test
