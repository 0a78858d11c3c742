// Test helpers for screens: a headless console that keeps the screen as it
// stood each time the program read a key, and a colour set in which every
// attribute differs, so an assertion can name the one it expects.
#pragma once
#include <functional>
#include <vector>

#include "platform/headless_console.h"
#include "screen/colours.h"

namespace ny94::test {

class RecordingConsole : public platform::HeadlessConsole {
 public:
  using HeadlessConsole::HeadlessConsole;
  int read_key() override {
    history.push_back(last_presented());
    if (before_key) before_key();
    return HeadlessConsole::read_key();
  }
  void suspend() override { suspended = true; }
  void resume() override { suspended = false; }
  std::vector<platform::VideoMemory> history;
  // Called each time the program reads a key, to look at what it has done
  // so far (files it made, for instance).
  std::function<void()> before_key;
  bool suspended = false;  // the terminal handed to another program
};

constexpr screen::Colours kDistinctColours = [] {
  screen::Colours c;
  c.screen = 0x01;
  c.title = 0x02;
  c.menu = 0x03;
  c.hot = 0x04;
  c.box = 0x05;
  c.highlight = 0x06;
  c.field = 0x07;
  c.message_line = 0x08;
  c.message = 0x09;
  c.key_number = 0x0A;
  c.key_label = 0x0B;
  return c;
}();

}  // namespace ny94::test
