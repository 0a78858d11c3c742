#include "screen/notice.h"

#include <string>

#include "screen/video.h"

namespace ny94::screen {
namespace {

constexpr size_t kMessageWidth = 50;  // columns 3 to 52
constexpr uint8_t kIntensity = 0x08;

void clear_status_columns(Ui& ui, uint8_t attr) {
  KeepCursorAndAttr keep(ui);
  ui.attr = attr;
  clear_window(ui, 0, 24, 1, 24, 54);
}

}  // namespace

void show_unavailable(Ui& ui, std::string_view what) {
  const uint8_t attr = ui.attr;
  ui.attr = ui.colours.message_line;
  clear_window(ui, 0, 24, 1, 24, 53);
  ui.attr = ui.colours.message;
  // The message area of row 24 ends at column 52; the lock indicators follow.
  std::string text = std::string(what) + " is not available in this version.";
  if (text.size() > kMessageWidth) text = std::string(what) + " is not available.";
  put_text(ui, 24, 3, text.substr(0, kMessageWidth));
  ui.attr = attr;
  ui.message_shown = true;
  ui.last_message = -1;
}

void show_busy(Ui& ui, std::string_view status) {
  if (status.empty()) {
    clear_status_columns(ui, ui.colours.message_line);
    return;
  }
  const auto bright = static_cast<uint8_t>(ui.colours.message | kIntensity);
  clear_status_columns(ui, bright);
  KeepCursorAndAttr keep(ui);
  ui.attr = bright;
  put_text(ui, 24, 3, status);
}

}  // namespace ny94::screen
