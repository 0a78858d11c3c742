// The colours screen: ten colour numbers, the standard and the monochrome
// sets on F2 and F3, and the attributes derived and checked on leaving.
#include <string>

#include "platform/keys.h"
#include "screen/menu.h"
#include "shell/configuration.h"
#include "shell/menu_screens.h"
#include "shell/program.h"

namespace ny94::shell {

namespace {

constexpr int kColoursPage = 4;

// The numbers in the order of the page's fields (the box before the menu
// background, unlike the options file).
std::array<std::string*, 10> in_page_order(ColourNumbers& n) {
  return {&n.screen_background, &n.screen_text, &n.title, &n.field, &n.message,
          &n.key_number,        &n.box,         &n.menu_background, &n.menu_text, &n.hot};
}

void show(PageFields& fields, ColourNumbers numbers) {
  const auto texts = in_page_order(numbers);
  for (int i = 0; i < 10; ++i) fields.set(i, *texts[static_cast<size_t>(i)]);
}

}  // namespace

void colours_screen(Program& p) {
  begin_dialog_screen(p);
  screen::set_label(p.ui, 2, screen::kLabelColor);
  screen::set_label(p.ui, 3, screen::kLabelMono);
  PageFields fields(p.screen, kColoursPage);
  show(fields, p.options.colours);
  for (;;) {
    const int key = run_dialog_screen(p, kColoursPage);
    if (key == keys::kF2) {
      show(fields, default_colour_numbers('C'));
    } else if (key == keys::kF3) {
      show(fields, default_colour_numbers('M'));
    } else {
      break;
    }
  }
  const auto numbers = in_page_order(p.options.colours);
  for (int i = 0; i < 10; ++i) *numbers[static_cast<size_t>(i)] = fields.text(i);
  apply_colour_numbers(p.options, p.ui.colours, p.shell.display_type);
}

}  // namespace ny94::shell
