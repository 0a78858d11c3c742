// The pick list: one routine shows and drives every list the preparer picks
// from (forms lists, copy chooser, deletions, print selection, returns on
// the data path).  The caller fills a PickList and its rows, runs it, and
// reads back the chosen row, the marks and the scroll position.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace ny94::widgets {

struct Widgets;

struct PickRow {
  char mark = ' ';              // blank = unmarked
  uint8_t highlight = 0;        // non-zero: drawn in the highlight colour
  uint8_t not_selectable = 0;   // non-zero: cursor and search skip the row
  // Texts drawn at the four text columns; a text whose has_text flag is
  // off draws nothing (the null text).  Text 1 is the search key.
  std::string text[4];
  bool has_text[4] = {false, false, false, false};

  void set_text(int i, std::string t) { text[i] = std::move(t); has_text[i] = true; }
  void clear_text(int i) { text[i].clear(); has_text[i] = false; }
};

struct PickList {
  bool digit_marks = false;
  bool multi_mark = false;
  bool search = false;
  bool scroll_returns = false;
  bool directory_mode = false;
  uint8_t underlay_page = 0;     // menu page drawn with the list; 0 = none
  uint8_t top_row = 1, left_column = 1, bottom_row = 25, right_column = 80;
  uint8_t first_item_row = 2;
  uint8_t visible_rows = 1;
  uint8_t mark_column = 2;
  uint8_t text_column[4] = {3, 0, 0, 0};
  uint8_t search_row = 0, search_column = 0, search_width = 0, search_colour = 0;
  bool clear_search = false;
  int16_t last_row = 0;          // rows are 0 .. last_row
  int16_t top = 0;               // read at the start, written back on Enter / 203
  int16_t cursor = 0;            // read at the start, written back on Enter / 203
  int last_key = 0;              // written back: the key read last (tells row 183 from F3)
  std::string title;             // drawn centred in the top border; empty = none
  std::vector<PickRow> rows;
};

constexpr int kPickEscape = -1;
constexpr int kPickChangeDir = 183;
constexpr int kPickScrolled = 203;

// Returns the chosen row on Enter, -1 on Esc or F10, 183 on F3 in directory
// mode, 203 when scroll returns are on and the cursor left the window.
int run_pick_list(Widgets& f, PickList& p);

}  // namespace ny94::widgets
