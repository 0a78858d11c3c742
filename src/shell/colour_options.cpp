// Colour numbers chosen by the preparer, and the attributes made from them.
#include <cstdlib>
#include <cstring>

#include "shell/options.h"

namespace ny94::shell {

ColourNumbers default_colour_numbers(char display_type) {
  if (display_type == 'M') {
    ColourNumbers mono;
    mono.screen_background = "00";
    mono.screen_text = "07";
    mono.title = "15";
    mono.field = "07";
    mono.message = "07";
    mono.key_number = "15";
    mono.menu_background = "00";
    mono.menu_text = "07";
    mono.hot = "15";
    mono.box = "15";
    return mono;
  }
  return ColourNumbers{};
}

screen::Colours default_attributes(char display_type) {
  return display_type == 'M' ? screen::kMonoColours : screen::kColourColours;
}

namespace {

int number(const std::string& text) { return std::atoi(text.c_str()); }

// A background number above 7 would set the blink bit: it counts as its
// dark twin.
int background_of(const std::string& text) {
  int n = number(text);
  if (n > 7) n -= 8;
  return n * 16;
}

uint8_t byte(int value) { return static_cast<uint8_t>(value & 0xFF); }

// As two-character text, "00" .. "15".
bool in_range(const std::string& text) {
  return std::strcmp(text.c_str(), "00") >= 0 && std::strcmp(text.c_str(), "15") <= 0;
}

bool pair_valid(const std::string& background, const std::string& text) {
  return in_range(background) && in_range(text) && background != text;
}

}  // namespace

screen::Colours derive_attributes(const ColourNumbers& n) {
  const int s = background_of(n.screen_background);
  const int m = background_of(n.menu_background);
  int field = number(n.field);
  if (field > 7) field -= 8;
  screen::Colours c;
  c.screen = byte(number(n.screen_text) + s);
  c.title = byte(number(n.title) + s);
  c.field = byte(number(n.field) + s);
  c.message = byte(number(n.message) + s);
  c.key_number = byte(number(n.key_number) + s);
  c.message_line = byte(s + 7);
  c.menu = byte(number(n.menu_text) + m);
  c.hot = byte(number(n.hot) + m);
  c.box = byte(number(n.box) + m);
  c.key_label = byte(field * 16 + s / 16);
  c.highlight = m != 0 ? byte(c.hot - m) : 0x70;
  return c;
}

bool colour_numbers_valid(const ColourNumbers& n) {
  for (const std::string* text : {&n.screen_text, &n.title, &n.message, &n.key_number, &n.field})
    if (!pair_valid(n.screen_background, *text)) return false;
  for (const std::string* text : {&n.menu_text, &n.hot, &n.box})
    if (!pair_valid(n.menu_background, *text)) return false;
  return true;
}

void apply_colour_numbers(Options& options, screen::Colours& attributes, char display_type) {
  if (colour_numbers_valid(options.colours)) {
    attributes = derive_attributes(options.colours);
    return;
  }
  options.colours = default_colour_numbers(display_type);
  attributes = default_attributes(display_type);
}

}  // namespace ny94::shell
