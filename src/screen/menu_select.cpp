// The menu selector and the menu items of a page.
#include <algorithm>
#include <string>
#include <string_view>

#include "platform/keys.h"
#include "screen/keyboard.h"
#include "screen/menu.h"
#include "screen/packed.h"
#include "screen/video.h"

namespace ny94::screen {

namespace {

int line_count(const Screen& s) { return static_cast<int>(s.store.menus.lines.size()); }

bool is_item(const Screen& s, int i) {
  return i >= 0 && i < line_count(s) && s.store.menus.lines[static_cast<size_t>(i)].menu_item();
}

bool item_on_page(const Screen& s, const PageRange& r, int i) {
  return i >= r.first_line && i < r.end_line && is_item(s, i);
}

// An item's text as shown: runs and dictionary words expanded.
std::string item_text(const Screen& s, int i) {
  if (i < 0 || i >= line_count(s)) return {};
  const ScreenBuffers& b = s.store.menus;
  const TextLine& line = b.lines[static_cast<size_t>(i)];
  if (line.text >= b.text.size()) return {};
  const std::string_view rest(reinterpret_cast<const char*>(b.text.data() + line.text), b.text.size() - line.text);
  return expand_text(rest.substr(0, rest.find('\0')));
}

int first_char(const Screen& s, int i) {
  const std::string text = item_text(s, i);
  return text.empty() ? 0 : static_cast<uint8_t>(text[0]);
}

// An item with a blank on either side, highlighted or as drawn on the page.
void draw_item(Screen& s, const PageRange& r, int i, bool highlighted) {
  if (!item_on_page(s, r, i)) return;
  Ui& ui = s.ui;
  const TextLine& line = s.store.menus.lines[static_cast<size_t>(i)];
  const std::string text = item_text(s, i);
  const int row = line.row();
  const int col = line.column;
  ui.attr = highlighted ? ui.colours.highlight : ui.colours.menu;
  put_char(ui, row, col - 1, ' ');
  put_text(ui, row, col, text);
  put_char(ui, row, col + static_cast<int>(text.size()), ' ');
  if (!highlighted && !text.empty()) {
    ui.attr = ui.colours.hot;
    put_char(ui, row, col, static_cast<uint8_t>(text[0]));
  }
}

// Command keys that stand for a menu choice.
int translate_command_key(int key) {
  using namespace keys;
  switch (key) {
    case kF8: return '1';
    case kF2: return '3';
    case kF7: return '4';
    case '+':
    case kF11: return '5';
    case kF3: return 'C';
    case kF9: return 'Y';
    default: break;
  }
  struct AltKey { char letter; int choice; };
  constexpr AltKey kAltKeys[] = {{'Q', 'Q'}, {'D', '2'}, {'T', '6'}, {'S', '7'}, {'F', '8'},
                                 {'A', 'A'}, {'L', 'C'}, {'R', '9'}, {'K', 'K'}};
  for (const AltKey& a : kAltKeys) {
    if (key == alt_letter(a.letter)) return a.choice;
  }
  return key;
}

}  // namespace

int first_item(const Screen& s, int page) {
  const PageRange r = page_range(s, 0, page);
  for (int i = r.first_line; i < r.end_line; ++i) {
    if (is_item(s, i)) return i;
  }
  return r.end_line;
}

int last_item(const Screen& s, int page) {
  const PageRange r = page_range(s, 0, page);
  for (int i = r.end_line - 1; i >= r.first_line; --i) {
    if (is_item(s, i)) return i;
  }
  return r.first_line - 1;
}

int next_item(const Screen& s, int page, int item) {
  const int n = line_count(s);
  const PageRange r = page_range(s, 0, page);
  int i = item;
  for (int step = 0; step < n; ++step) {
    i = (i + 1 >= n || i + 1 < 0) ? 0 : i + 1;
    if (is_item(s, i)) break;
  }
  return item_on_page(s, r, i) ? i : first_item(s, page);
}

int previous_item(const Screen& s, int page, int item) {
  const int n = line_count(s);
  const PageRange r = page_range(s, 0, page);
  int i = item;
  for (int step = 0; step < n; ++step) {
    i = (i - 1 < 0 || i - 1 >= n) ? n - 1 : i - 1;
    if (is_item(s, i)) break;
  }
  return item_on_page(s, r, i) ? i : last_item(s, page);
}

int select_from_menu(Screen& s, int page) {
  using namespace keys;
  Ui& ui = s.ui;
  const PageRange r = page_range(s, 0, page);
  // A remembered item of another menu would point into someone else's page.
  int current = item_on_page(s, r, ui.remembered_item) ? ui.remembered_item : first_item(s, page);
  const bool own_help = offer_screen_help(ui);
  for (;;) {
    draw_item(s, r, current, true);
    int key = get_key(ui);
    if (own_help && key == kF1) {
      ui.screen_help(page);
      continue;
    }
    if (is_command_key(ui, key)) key = translate_command_key(key);
    if (key != kEnter) draw_item(s, r, current, false);
    switch (key) {
      case kTab:
      case kRight:
      case kDown: current = next_item(s, page, current); continue;
      case kShiftTab:
      case kUp:
      case kLeft: current = previous_item(s, page, current); continue;
      case kHome: current = first_item(s, page); continue;
      case kEnd: current = last_item(s, page); continue;
      case kEnter: ui.remembered_item = current; return first_char(s, current);
      case kEsc:
      case kF10: ui.remembered_item = current; return key;
      default: break;
    }
    if (key >= 'a' && key <= 'z') key -= 'a' - 'A';
    for (int i = r.first_line; i < r.end_line; ++i) {
      if (is_item(s, i) && first_char(s, i) == key) {
        draw_item(s, r, i, true);
        ui.remembered_item = i;
        return key;
      }
    }
  }
}

}  // namespace ny94::screen
