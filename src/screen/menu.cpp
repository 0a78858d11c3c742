// Key tables, the function-key bar and the message line.
#include "screen/menu.h"

#include <algorithm>
#include <array>

#include "platform/keys.h"
#include "screen/messages.h"
#include "screen/video.h"

namespace ny94::screen {

namespace {

constexpr std::array<std::string_view, 32> kLabels = {
    "      ", " Help ", "  Go  ", "ChgDir", "Return", " Save ", "Forms ", " Supp ",
    "Recalc", " Menu ", "Ovride", "  Yes ", "  No  ", "  ALL ", "C Mem ", "Color ",
    "Mono  ", "Mem - ", "R Mem ", "Save R", "NoSave", "Print ", "Prime ", " View ",
    "Print ", " Save ", "DEL Ln", "INS Ln", "Codes ", "Lettrs", " Sort ", "Abort ",
};

}  // namespace

std::string_view label_text(int label) {
  if (label < 0 || label >= static_cast<int>(kLabels.size())) return kLabels[0];
  return kLabels[static_cast<size_t>(label)];
}

void reset_keys(Ui& ui) {
  ui.keys.exit_keys.fill(0);
  ui.keys.labels.fill(0);
}

void set_label(Ui& ui, int function_key, uint8_t label) {
  if (function_key < 1 || function_key > 10) return;
  ui.keys.labels[static_cast<size_t>(function_key - 1)] = label;
}

void add_exit_key(Ui& ui, int key) {
  auto& keys = ui.keys.exit_keys;
  if (key == 0 || std::find(keys.begin(), keys.end(), key) != keys.end()) return;
  auto slot = std::find(keys.begin(), keys.end(), 0);
  if (slot != keys.end()) *slot = key;
}

bool is_command_key(const Ui& ui, int key) {
  if (key == 0) return false;
  const auto& exits = ui.keys.exit_keys;
  if (std::find(exits.begin(), exits.end(), key) != exits.end()) return true;
  if (key >= keys::kF1 && key <= keys::kF10) return ui.keys.labels[static_cast<size_t>(key - keys::kF1)] != 0;
  return false;
}

void draw_key_bar(Ui& ui) {
  for (int i = 1; i <= 10; ++i) {
    const int col = 8 * (i - 1) + 1;
    const char name[3] = {'F', static_cast<char>('0' + i % 10), '\0'};
    ui.attr = ui.colours.key_number;
    put_text(ui, 25, col, name);
    ui.attr = ui.colours.key_label;
    put_text(ui, 25, col + 2, label_text(ui.keys.labels[static_cast<size_t>(i - 1)]));
  }
}

bool offer_screen_help(Ui& ui) {
  if (!ui.screen_help || ui.keys.labels[0] != 0) return false;
  set_label(ui, 1, kLabelHelp);
  KeepCursorAndAttr keep(ui);
  draw_key_bar(ui);
  return true;
}

void show_message(Ui& ui, int number) {
  const std::string_view stored = message_text(number);
  KeepCursorAndAttr keep(ui);
  ui.attr = ui.colours.message_line;
  clear_window(ui, 0, 24, 1, 24, 53);
  ui.attr = ui.colours.message;
  put_text(ui, 24, 3, stored.substr(1));
  if (stored[0] != '0') ui.machine.console->bell();
  ui.message_shown = true;
  ui.last_message = number;
}

void show_message_after(Ui& ui, int number) {
  if (ui.message_shown) {
    ui.held_message = number;
  } else {
    show_message(ui, number);
  }
}

void show_status(Ui& ui, std::string_view text) {
  if (ui.message_shown) return;
  KeepCursorAndAttr keep(ui);
  ui.attr = static_cast<uint8_t>(ui.colours.message | 0x80);
  put_text(ui, 24, 3, text);
}

void clear_status(Ui& ui) {
  if (ui.message_shown) return;
  KeepCursorAndAttr keep(ui);
  ui.attr = ui.colours.message_line;
  clear_window(ui, 0, 24, 1, 24, 79);
}

}  // namespace ny94::screen
