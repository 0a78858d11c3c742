// The pick list: a framed window of rows with a cursor bar, a scroll bar,
// page indicators, marks and type-ahead search.
#include "widgets/picklist.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>
#include <string_view>

#include "widgets/widgets.h"
#include "platform/keys.h"
#include "screen/keyboard.h"
#include "screen/menu.h"
#include "screen/video.h"

namespace ny94::widgets {

namespace {

constexpr uint8_t kCheckMark = 251;
constexpr uint8_t kFrameLine = 205;
constexpr uint8_t kArrowUp = 30;
constexpr uint8_t kArrowDown = 31;
constexpr uint8_t kBarLine = 186;
constexpr uint8_t kThumb = 178;
constexpr int kMaxSearchWidth = 18;

char upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

class Picker {
 public:
  Picker(Widgets& f, PickList& p)
      : f_(f), ui_(f.ui), p_(p),
        last_(std::min<int>(p.last_row, static_cast<int>(p.rows.size()) - 1)),
        visible_(std::max<int>(p.visible_rows, 1)),
        search_width_(std::min<int>(p.search_width, kMaxSearchWidth)),
        mark_(p.digit_marks ? f.pick.mark : static_cast<char>(kCheckMark)),
        normal_(f.ui.colours.menu), bar_(f.ui.colours.highlight), highlight_(f.ui.colours.hot),
        top_(p.top), cursor_(p.cursor) {}

  int run() {
    if (last_ < 0) return kPickEscape;
    cursor_ = std::clamp(cursor_, 0, last_);
    top_ = std::clamp(top_, 0, last_);
    screen::double_box(ui_, p_.top_row, p_.left_column, p_.bottom_row, p_.right_column);
    draw_title();
    if (f_.pick.search.size() < static_cast<size_t>(kMaxSearchWidth)) f_.pick.search.resize(kMaxSearchWidth, ' ');
    if (p_.clear_search) {
      std::fill(f_.pick.search.begin(), f_.pick.search.end(), ' ');
      f_.pick.search_position = 0;
    }
    f_.pick.search_position = std::clamp(f_.pick.search_position, 0, std::max(search_width_ - 1, 0));
    full_redraw();
    for (;;) {
      draw_bar(true);
      draw_footer();
      draw_scroll_bar();
      draw_search();
      const int key = screen::get_key(ui_);
      p_.last_key = key;
      if (key != keys::kEnter) draw_bar(false);
      bool down = key == keys::kDown || key == keys::kTab;
      switch (key) {
        case keys::kEnter:
          if (p_.multi_mark && none_marked()) row(cursor_).mark = mark_;
          return finish(cursor_);
        case keys::kEsc:
        case keys::kF10:
          return finish_unchanged(kPickEscape);
        case keys::kTab:
        case keys::kDown: cursor_ = next_selectable(cursor_); break;
        case keys::kShiftTab:
        case keys::kUp: cursor_ = previous_selectable(cursor_); break;
        case keys::kHome: cursor_ = settle(0, +1); break;
        case keys::kEnd: cursor_ = settle(last_, -1); break;
        case keys::kPgUp:
          if (top_ > 0) cursor_ = settle(std::max(top_ - visible_, 0), +1);
          break;
        case keys::kPgDn:
          if (below_window()) cursor_ = settle(top_ + visible_, +1);
          break;
        case keys::kF9:
          if (p_.multi_mark) {
            for (int i = 0; i <= last_; ++i) if (!row(i).not_selectable) row(i).mark = mark_;
            full_redraw();
          }
          break;
        case keys::kF3:
          if (p_.directory_mode) return finish_unchanged(kPickChangeDir);
          break;
        default:
          if (mark_key(key)) {
            down = true;
          } else if (key != '+') {
            search_key(key);
          }
          break;
      }
      if (cursor_ < top_ || cursor_ > top_ + visible_ - 1) {
        top_ = down ? std::max(cursor_ - visible_ + 1, 0) : cursor_;
        if (p_.scroll_returns) return finish(kPickScrolled);
        full_redraw();
      }
    }
  }

 private:
  PickRow& row(int i) { return p_.rows[static_cast<size_t>(i)]; }
  bool selectable(int i) { return i >= 0 && i <= last_ && !row(i).not_selectable; }
  bool below_window() const { return last_ > top_ + visible_ - 1; }
  bool none_marked() {
    for (int i = 0; i <= last_; ++i) if (row(i).mark != ' ') return false;
    return true;
  }

  int next_selectable(int from) {
    for (int i = from + 1; i <= last_; ++i) if (selectable(i)) return i;
    return from;
  }
  int previous_selectable(int from) {
    for (int i = from - 1; i >= 0; --i) if (selectable(i)) return i;
    return from;
  }
  // The nearest selectable row from `at`, looking first in `direction`.
  int settle(int at, int direction) {
    at = std::clamp(at, 0, last_);
    if (selectable(at)) return at;
    const int first = direction > 0 ? next_selectable(at) : previous_selectable(at);
    if (first != at) return first;
    const int other = direction > 0 ? previous_selectable(at) : next_selectable(at);
    return other != at ? other : cursor_;
  }

  int finish(int result) {
    p_.top = static_cast<int16_t>(top_);
    p_.cursor = static_cast<int16_t>(cursor_);
    screen::set_cursor_hidden(ui_, true);
    return result;
  }
  int finish_unchanged(int result) {
    screen::set_cursor_hidden(ui_, true);
    return result;
  }

  int inside_left() const { return p_.left_column + 1; }
  int inside_right() const { return p_.right_column - 1; }

  // The title in the top border, between a blank on each side.
  void draw_title() {
    const int inside = p_.right_column - p_.left_column - 1;
    if (p_.title.empty() || inside < 3) return;
    const std::string text = " " + p_.title.substr(0, static_cast<size_t>(inside - 2)) + " ";
    const uint8_t keep = ui_.attr;
    ui_.attr = f_.ui.colours.title;
    screen::put_text(ui_, p_.top_row, p_.left_column + 1 + (inside - static_cast<int>(text.size())) / 2, text);
    ui_.attr = keep;
  }

  // Text at a column, never past the inside of the frame.
  void put_clipped(int screen_row, int col, std::string_view text) {
    if (col < 1 || col > inside_right()) return;
    const size_t room = static_cast<size_t>(inside_right() - col + 1);
    screen::put_text(ui_, screen_row, col, text.substr(0, std::min(room, text.size())));
  }

  void draw_row_line(int line, int index) {
    const int screen_row = p_.first_item_row + line;
    ui_.attr = normal_;
    screen::clear_window(ui_, 0, screen_row, inside_left(), screen_row, inside_right());
    if (index > last_) return;
    const PickRow& r = row(index);
    ui_.attr = r.highlight ? highlight_ : normal_;
    screen::put_char(ui_, screen_row, p_.mark_column, static_cast<uint8_t>(r.mark));
    for (int t = 0; t < 4; ++t) {
      if (r.has_text[t]) put_clipped(screen_row, p_.text_column[t], r.text[t]);
    }
  }

  void full_redraw() {
    // Headers and separators are never under the cursor (a list may start
    // with more than one of them).
    if (!selectable(cursor_)) cursor_ = settle(cursor_, +1);
    screen::reset_keys(ui_);
    if (p_.directory_mode) screen::set_label(ui_, 3, screen::kLabelChgDir);
    if (p_.multi_mark) screen::set_label(ui_, 9, screen::kLabelAll);
    screen::set_label(ui_, 10, screen::kLabelReturn);
    for (int line = 0; line < visible_; ++line) draw_row_line(line, top_ + line);
    screen::draw_key_bar(ui_);
    if (p_.underlay_page != 0) screen::draw_page(f_.screen, 0, p_.underlay_page, true);
  }

  // The cursor bar: a blank, text 1 and a blank.
  void draw_bar(bool on) {
    if (cursor_ < top_ || cursor_ > top_ + visible_ - 1) return;
    const int screen_row = p_.first_item_row + (cursor_ - top_);
    const PickRow& r = row(cursor_);
    ui_.attr = on ? bar_ : (r.highlight ? highlight_ : normal_);
    const int col = p_.text_column[0];
    const std::string text = r.has_text[0] ? r.text[0] : std::string();
    put_clipped(screen_row, col - 1, " " + text + " ");
  }

  void draw_footer() {
    const int r = p_.bottom_row;
    ui_.attr = ui_.colours.box;
    if (top_ > 0) {
      screen::put_text(ui_, r, p_.left_column + 2, "PGUP");
    } else {
      screen::put_repeated(ui_, r, p_.left_column + 2, kFrameLine, 4);
    }
    if (below_window()) {
      screen::put_text(ui_, r, p_.left_column + 8, "PGDN");
    } else {
      screen::put_repeated(ui_, r, p_.left_column + 8, kFrameLine, 4);
    }
    if (p_.directory_mode) {
      char text[40];
      std::snprintf(text, sizeof text, " (Cursor on #%03d of %03d) ", (cursor_ + 1) % 1000, (last_ + 1) % 1000);
      screen::put_text(ui_, r, p_.left_column + 14, text);
    }
  }

  void draw_scroll_bar() {
    const int first = p_.first_item_row;
    const int end = first + visible_ - 1;
    const int col = p_.left_column;
    ui_.attr = ui_.colours.box;
    for (int r = first + 1; r < end; ++r) screen::put_char(ui_, r, col, kBarLine);
    screen::put_char(ui_, first, col, kArrowUp);
    screen::put_char(ui_, end, col, kArrowDown);
    if (visible_ < 3) return;  // no room between the arrows
    const double ratio = last_ == 0 ? 1.0 : static_cast<double>(cursor_) / last_;
    const int thumb = static_cast<int>(first + (visible_ - 1) * ratio);
    screen::put_char(ui_, std::clamp(thumb, first + 1, end - 1), col, kThumb);
  }

  void draw_search() {
    if (!p_.search) {
      screen::set_cursor_hidden(ui_, true);
      return;
    }
    ui_.attr = p_.search_colour == 1 ? ui_.colours.highlight : normal_;
    const int col = p_.search_column;
    screen::put_text(ui_, p_.search_row, col, "Search: [");
    screen::put_text(ui_, p_.search_row, col + 9, std::string_view(f_.pick.search).substr(0, static_cast<size_t>(search_width_)));
    screen::put_char(ui_, p_.search_row, col + 9 + search_width_, ']');
    screen::set_cursor(ui_, p_.search_row, col + 9 + f_.pick.search_position);
    screen::set_cursor_hidden(ui_, false);
  }

  // Marking keys; true when the cursor moved down as Tab moves it.
  bool mark_key(int key) {
    char mark = 0;
    if (p_.multi_mark && key == ' ') {
      mark = row(cursor_).mark == ' ' ? mark_ : ' ';
    } else if (p_.multi_mark && key == '+') {
      mark = mark_;
    } else if (p_.multi_mark && key == '-') {
      mark = ' ';
    } else if (p_.digit_marks && key >= '1' && key <= '9') {
      mark = static_cast<char>(key);
    } else {
      return false;
    }
    row(cursor_).mark = mark;
    draw_mark(cursor_);
    cursor_ = next_selectable(cursor_);
    return true;
  }

  // A row's mark where the row is shown, as soon as it changes.
  void draw_mark(int index) {
    if (index < top_ || index > top_ + visible_ - 1) return;
    const PickRow& r = row(index);
    ui_.attr = r.highlight ? highlight_ : normal_;
    screen::put_char(ui_, p_.first_item_row + (index - top_), p_.mark_column, static_cast<uint8_t>(r.mark));
  }

  void search_key(int key) {
    if (!p_.search || search_width_ == 0) return;
    std::string& text = f_.pick.search;
    int& pos = f_.pick.search_position;
    if (key == keys::kBackspace || key == keys::kLeft) {
      // Takes back the last character typed: the one under the position when
      // it was typed into the last place, else the one before the position.
      if (text[static_cast<size_t>(pos)] == ' ' && pos > 0) --pos;
      text[static_cast<size_t>(pos)] = ' ';
    } else if (key >= ' ' && key < 127) {
      text[static_cast<size_t>(pos)] = upper(static_cast<char>(key));
      if (pos < search_width_ - 1) ++pos;
    } else {
      return;
    }
    find(std::string_view(text).substr(0, static_cast<size_t>(search_width_)));
  }

  // Compares the first n characters of a row's text 1 with the search text,
  // letters without regard to case: <0, 0 or >0.
  static int compare(std::string_view row_text, std::string_view search, size_t n) {
    for (size_t i = 0; i < n; ++i) {
      const auto a = static_cast<unsigned char>(i < row_text.size() ? upper(row_text[i]) : '\0');
      const auto b = static_cast<unsigned char>(upper(search[i]));
      if (a != b) return a < b ? -1 : 1;
    }
    return 0;
  }

  void find(std::string_view search) {
    const size_t last = search.find_last_not_of(' ');
    const size_t n = last == std::string_view::npos ? 0 : last + 1;
    auto text_of = [&](int i) -> std::string_view { return row(i).has_text[0] ? std::string_view(row(i).text[0]) : std::string_view(); };
    for (int i = 0; i <= last_; ++i) {
      if (selectable(i) && compare(text_of(i), search, n) == 0) {
        cursor_ = i;
        return;
      }
    }
    for (int i = 0; i <= last_; ++i) {
      if (selectable(i) && compare(text_of(i), search, n) > 0) {
        cursor_ = i;
        return;
      }
    }
  }

  Widgets& f_;
  screen::Ui& ui_;
  PickList& p_;
  int last_;
  int visible_;
  int search_width_;
  char mark_;
  uint8_t normal_, bar_, highlight_;
  int top_;
  int cursor_;
};

}  // namespace

int run_pick_list(Widgets& f, PickList& p) {
  Picker picker(f, p);
  return picker.run();
}

}  // namespace ny94::widgets
