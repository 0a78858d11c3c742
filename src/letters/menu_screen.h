// The letters' screens are whole screens of NYSCRN4.S94: the header page
// and the page itself on a cleared screen.
#pragma once

namespace ny94::model {
struct Session;
}

namespace ny94::letters {

// Clears rows 1 to 23, draws page 1 (the header) and the page, with the
// key bar as the caller has set it.
void draw_letters_screen(model::Session& f, int page);

}  // namespace ny94::letters
