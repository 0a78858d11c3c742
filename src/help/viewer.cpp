#include "help/viewer.h"

#include <algorithm>
#include <string>

#include "base/message_numbers.h"
#include "help/help_print.h"
#include "platform/file_read.h"
#include "platform/keys.h"
#include "screen/keyboard.h"
#include "screen/menu.h"
#include "screen/packed.h"
#include "screen/video.h"

namespace ny94::help {

namespace {

constexpr int kTop = 2, kLeft = 22, kBottom = 23, kRight = 80;
constexpr int kFirstRow = 3, kRows = 20, kTextColumn = 24;
constexpr int kScrollColumn = 22;

void frame(screen::Ui& ui) {
  ui.attr = normal_help_colour(ui.colours);
  screen::clear_window(ui, 0, kTop, kLeft, kBottom, kRight);
  screen::put_repeated(ui, kTop, kLeft, 205, kRight - kLeft);
  screen::put_repeated(ui, kBottom, kLeft, 205, kRight - kLeft);
  for (int r = kTop + 1; r < kBottom; ++r) {
    screen::put_char(ui, r, kLeft, 186);
    screen::put_char(ui, r, kRight, 186);
  }
  screen::put_char(ui, kTop, kLeft, 201);
  screen::put_char(ui, kTop, kRight, 187);
  screen::put_char(ui, kBottom, kLeft, 200);
  screen::put_char(ui, kBottom, kRight, 188);
}

// One line of packed help text from column 24; nothing is written past the
// window's inside.
void show_line(screen::Ui& ui, int row, std::string_view line) {
  const uint8_t normal = normal_help_colour(ui.colours);
  const uint8_t high = highlight_help_colour(ui.colours);
  ui.attr = normal;
  int col = kTextColumn;
  auto put = [&](uint8_t ch) {
    if (col < kRight) screen::put_char(ui, row, col, ch);
    ++col;
  };
  for (size_t i = 0; i < line.size(); ++i) {
    const auto b = static_cast<uint8_t>(line[i]);
    if (b == kColourSwitch) {
      ui.attr = ui.attr == normal ? high : normal;
      if (i > 0) put(' ');
    } else if (b == screen::kRepeat) {
      if (i + 2 >= line.size()) break;
      const int count = static_cast<uint8_t>(line[i + 1]);
      for (int n = 0; n < count; ++n) put(static_cast<uint8_t>(line[i + 2]));
      i += 2;
    } else if (b == screen::kEscapedWord) {
      if (i + 1 >= line.size()) break;
      for (char c : screen::expand_code(static_cast<uint8_t>(line[++i]), true)) put(static_cast<uint8_t>(c));
    } else if (b >= screen::kFirstDirectWord && b <= screen::kLastDirectWord) {
      for (char c : screen::expand_code(b, false)) put(static_cast<uint8_t>(c));
    } else {
      put(b);
    }
  }
}

// Characters of the text before `line` (its NULs counted), for the scroll
// bar.
size_t chars_before(const HelpText& text, int line) {
  return line >= text.line_count() ? text.end : text.lines[static_cast<size_t>(line)];
}

}  // namespace

uint8_t normal_help_colour(const screen::Colours& c) { return c.menu; }
uint8_t highlight_help_colour(const screen::Colours& c) { return c.hot; }

int load_text(model::Session& f, int topic, std::string_view file_name, HelpText& text) {
  text.kind = file_name == "NYAUDIT.RPT" ? 'A' : 'H';
  const std::string name(file_name);
  std::FILE* file = f.machine.drives.open(name, "rb");
  if (file == nullptr) file = f.machine.drives.open("B:" + name, "rb");
  // A help file far larger than its topics can be is damaged: as missing.
  constexpr size_t kMaxHelpFileSize = 4u * 1024 * 1024;
  if (file != nullptr && !platform::size_within(file, kMaxHelpFileSize)) {
    std::fclose(file);
    file = nullptr;
  }
  if (file == nullptr) {
    screen::show_message(f.ui, msg::kHelpNotOnHardDrive);
    return 0;
  }
  screen::show_status(f.ui, "Working. Please wait...");
  const TopicRead read = read_topic(file, topic, text);
  std::fclose(file);
  screen::clear_status(f.ui);
  if (read == TopicRead::kMissing) {
    text.lines.clear();
    text.end = 0;
    screen::show_message(f.ui, msg::kHelpNotAvailable);
    return 0;
  }
  return 1;
}

int show_page(model::Session& f, const HelpText& text, int top) {
  screen::Ui& ui = f.ui;
  frame(ui);
  int line = top;
  for (int row = kFirstRow; row < kFirstRow + kRows && line < text.line_count(); ++row, ++line) {
    show_line(ui, row, text.line(line));
  }
  ui.attr = normal_help_colour(ui.colours);
  screen::put_char(ui, kFirstRow, kScrollColumn, 30);
  screen::put_char(ui, kFirstRow + kRows - 1, kScrollColumn, 31);
  int mark = 4;
  if (top > 0 && text.end > 0) {
    mark = 3 + static_cast<int>(21.0 * static_cast<double>(chars_before(text, line)) / static_cast<double>(text.end));
    mark = std::clamp(mark, 4, 21);
  }
  screen::put_char(ui, mark, kScrollColumn, 178);
  if (line >= text.line_count()) screen::put_text(ui, kBottom, 42, " END OF HELP TOPIC ");
  return line;
}

int view_text(model::Session& f, const HelpText& text, int page) {
  return view_text_from_line(f, text, text.page_line(page));
}

int view_text_from_line(model::Session& f, const HelpText& text, int first_line) {
  using namespace keys;
  screen::Ui& ui = f.ui;
  screen::Rectangle under;
  screen::save_rect(ui, kTop, kLeft, kBottom, kRight, under);
  const int last = text.line_count();
  int top = std::clamp(first_line, 0, std::max(0, last - 1));
  int key = 0;
  for (;;) {
    const int after = show_page(f, text, top);
    key = screen::get_key(ui);
    if (key == kEsc || key == kF10) break;
    bool moved = true;
    switch (key) {
      case kF2: print_text(f, text); break;
      case kHome: top = 0; break;
      case kUp: moved = top > 0; top = std::max(0, top - 1); break;
      case kDown: moved = top + 1 < last; if (moved) ++top; break;
      case kPgUp: moved = top > 0; top = std::max(0, top - kRows); break;
      case kPgDn: moved = after < last; if (moved) top = after; break;
      case kEnd: top = std::max(0, last - kRows); break;
      default: moved = false; break;
    }
    if (!moved) ui.machine.console->bell();
  }
  screen::restore_rect(ui, kTop, kLeft, kBottom, kRight, under);
  return key;
}

}  // namespace ny94::help
