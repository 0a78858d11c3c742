#include "screen/notice.h"

#include <string>

#include "screen/video.h"

namespace ny94::screen {

void show_unavailable(Ui& ui, std::string_view what) {
  const uint8_t attr = ui.attr;
  ui.attr = ui.colours.message_line;
  clear_window(ui, 0, 24, 1, 24, 53);
  ui.attr = ui.colours.message;
  put_text(ui, 24, 3, std::string(what) + " is not available in this version.");
  ui.attr = attr;
  ui.message_shown = true;
}

}  // namespace ny94::screen
