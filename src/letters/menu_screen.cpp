#include "letters/menu_screen.h"

#include "model/session.h"
#include "screen/menu.h"
#include "screen/video.h"

namespace ny94::letters {

void draw_letters_screen(model::Session& f, int page) {
  screen::Ui& ui = f.ui;
  screen::draw_key_bar(ui);
  ui.attr = ui.colours.screen;
  screen::clear_window(ui, 0, 1, 1, 23, 80);
  screen::select_form(f.screen, 0);
  screen::draw_page(f.screen, 0, 1, true);
  screen::draw_page(f.screen, 0, page, true);
}

}  // namespace ny94::letters
