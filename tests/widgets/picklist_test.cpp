#include "widgets/picklist.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "widgets/editor_fixture.h"
#include "platform/keys.h"

namespace ny94::test {
namespace {

using widgets::PickList;
using widgets::PickRow;

constexpr char kCheck = static_cast<char>(251);

// A list in rows 3 to 11, columns 4 to 40: items on rows 5 to 9, the
// footer on row 11.  Rows whose text starts with "-" are headers.
PickList list_of(const std::vector<std::string>& names) {
  PickList p;
  p.top_row = 3;
  p.left_column = 4;
  p.bottom_row = 11;
  p.right_column = 40;
  p.first_item_row = 5;
  p.visible_rows = 5;
  p.mark_column = 6;
  p.text_column[0] = 8;
  p.text_column[1] = 20;
  for (const std::string& name : names) {
    PickRow row;
    row.set_text(0, name);
    if (name[0] == '-') row.highlight = row.not_selectable = 1;
    p.rows.push_back(row);
  }
  p.last_row = static_cast<int16_t>(p.rows.size() - 1);
  return p;
}

std::vector<std::string> numbered(int n) {
  std::vector<std::string> names;
  for (int i = 0; i < n; ++i) names.push_back("ROW " + std::to_string(i));
  return names;
}

std::string marks(const PickList& p) {
  std::string out;
  for (const PickRow& r : p.rows) out += r.mark == kCheck ? 'v' : r.mark;
  return out;
}

struct PickFixture : EditorFixture {
  int run(PickList& p, std::string_view script) {
    keys(script);
    return widgets::run_pick_list(f, p);
  }
  uint8_t attr_at_key(size_t n, int r, int col) { return console().history.at(n).at(r, col).attr; }
  uint8_t char_at_key(size_t n, int r, int col) { return console().history.at(n).at(r, col).ch; }
};

TEST(PickList, StartsBelowAHeaderAndDrawsRowsBarAndKeys) {
  PickFixture fx;
  PickList p = list_of({"--- Forms ---", "IT-201", "IT-203"});
  p.rows[2].set_text(1, "Resident");
  p.rows[2].highlight = 1;

  EXPECT_EQ(fx.run(p, "{ENTER}"), 1);

  EXPECT_EQ(p.cursor, 1);
  EXPECT_EQ(p.top, 0);
  EXPECT_EQ(fx.row_at_key(0, 5, 8, 20), "--- Forms ---");
  EXPECT_EQ(fx.row_at_key(0, 6, 7, 14), " IT-201 ");
  EXPECT_EQ(fx.row_at_key(0, 7, 8, 27), "IT-203      Resident");
  EXPECT_EQ(fx.attr_at_key(0, 5, 8), kDistinctColours.hot);
  for (int col : {7, 8, 14}) EXPECT_EQ(fx.attr_at_key(0, 6, col), kDistinctColours.highlight) << col;
  EXPECT_EQ(fx.attr_at_key(0, 6, 15), kDistinctColours.menu);
  EXPECT_EQ(fx.attr_at_key(0, 7, 20), kDistinctColours.hot);
  EXPECT_EQ(fx.row_at_key(0, 25, 73, 80), "F0Return");
  EXPECT_EQ(fx.row_at_key(0, 25, 17, 24), "F3      ");
}

TEST(PickList, ScrollBarThumbFollowsTheCursor) {
  struct Case {
    int rows, top, cursor, thumb;
  };
  const Case cases[] = {
      {1, 0, 0, 8},     // a single row: the last place allowed
      {11, 0, 0, 6},    // never on the arrows
      {11, 3, 5, 7},
      {11, 3, 7, 7},    // 5 + 4 x 0.7 = 7.8, truncated
      {11, 6, 10, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.rows) + " rows, cursor " + std::to_string(c.cursor));
    PickFixture fx;
    PickList p = list_of(numbered(c.rows));
    p.top = static_cast<int16_t>(c.top);
    p.cursor = static_cast<int16_t>(c.cursor);

    fx.run(p, "{ESC}");

    EXPECT_EQ(fx.char_at_key(0, 5, 4), 30);
    EXPECT_EQ(fx.char_at_key(0, 9, 4), 31);
    for (int r = 6; r <= 8; ++r) EXPECT_EQ(fx.char_at_key(0, r, 4), r == c.thumb ? 178 : 186) << "row " << r;
  }
}

TEST(PickList, FooterShowsWhereMoreRowsAre) {
  struct Case {
    int rows, top;
    const char* footer;   // columns 6 to 15 of the bottom row
  };
  const Case cases[] = {
      {5, 0, "\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD"},
      {12, 0, "\xCD\xCD\xCD\xCD\xCD\xCDPGDN"},
      {12, 3, "PGUP\xCD\xCDPGDN"},
      {12, 7, "PGUP\xCD\xCD\xCD\xCD\xCD\xCD"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.top);
    PickFixture fx;
    PickList p = list_of(numbered(c.rows));
    p.top = p.cursor = static_cast<int16_t>(c.top);

    fx.run(p, "{ESC}");

    EXPECT_EQ(fx.row_at_key(0, 11, 6, 15), c.footer);
  }
}

TEST(PickList, DirectoryModeCountsAndOffersChangeDirectory) {
  PickFixture fx;
  PickList p = list_of(numbered(12));
  p.directory_mode = true;
  p.cursor = 1;

  EXPECT_EQ(fx.run(p, "{DOWN}{F3}"), widgets::kPickChangeDir);

  EXPECT_EQ(fx.row_at_key(0, 11, 18, 42), " (Cursor on #002 of 012) ");
  EXPECT_EQ(fx.row_at_key(1, 11, 18, 42), " (Cursor on #003 of 012) ");
  EXPECT_EQ(fx.row_at_key(0, 25, 17, 24), "F3ChgDir");
  EXPECT_EQ(p.cursor, 1);  // F3 leaves the control block as it was

  PickList plain = list_of(numbered(12));
  EXPECT_EQ(fx.run(plain, "{F3}{ENTER}"), 0);
}

TEST(PickList, SearchMovesToTheFirstMatchOrTheFirstRowAfterIt) {
  struct Case {
    const char* keys;
    int row;
  };
  const Case cases[] = {
      {"it", 3},
      {"IT-203", 4},
      {"IU", 5},          // nothing starts with it: the first name sorting after it
      {"ZZ", 2},          // nothing sorts after it: the cursor stays
      {"IX{BS}", 3},
      {"I{BS}{BS}Y", 6},
      {"-", 2},           // headers are never found
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    PickFixture fx;
    PickList p = list_of({"--- Forms ---", "-IT HEADER", "ALPHA", "IT-201", "IT-203", "NYC-202", "Y-203"});
    p.search = true;
    p.search_row = 10;
    p.search_column = 8;
    p.search_width = 12;

    EXPECT_EQ(fx.run(p, std::string(c.keys) + "{ENTER}"), c.row);
  }
}

TEST(PickList, SearchTextIsShownAndKeptUnlessCleared) {
  PickFixture fx;
  PickList p = list_of({"ALPHA", "IT-201", "NYC-202"});
  p.search = true;
  p.search_row = 10;
  p.search_column = 8;
  p.search_width = 30;  // at most 18 places

  EXPECT_EQ(fx.run(p, "it{ENTER}"), 1);
  EXPECT_EQ(fx.row_at_key(2, 10, 8, 35), "Search: [IT                ]");

  p.cursor = 0;
  EXPECT_EQ(fx.run(p, "{ENTER}"), 0);  // the search text is kept, but not searched again
  EXPECT_EQ(fx.f.pick.search.substr(0, 3), "IT ");
  p.clear_search = true;
  EXPECT_EQ(fx.run(p, "N{ENTER}"), 2);
  EXPECT_EQ(fx.f.pick.search.substr(0, 3), "N  ");
}

TEST(PickList, PageKeysHomeAndEndMoveAndScroll) {
  struct Case {
    const char* keys;
    int row, top;
  };
  const Case cases[] = {
      {"{PGUP}", 0, 0},                  // already at the top
      {"{PGDN}", 5, 5},
      {"{PGDN}{PGDN}{PGDN}", 10, 10},    // the last page: nothing more
      {"{PGDN}{PGDN}{PGUP}", 5, 5},
      {"{END}", 11, 11},
      {"{END}{HOME}", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    PickFixture fx;
    PickList p = list_of(numbered(12));

    EXPECT_EQ(fx.run(p, std::string(c.keys) + "{ENTER}"), c.row);
    EXPECT_EQ(p.top, c.top);
  }
}

TEST(PickList, EndShowsTheLastRowOnTopWithBlankLinesBelow) {
  PickFixture fx;
  PickList p = list_of(numbered(12));

  fx.run(p, "{END}{ENTER}");

  EXPECT_EQ(fx.row_at_key(1, 5, 5, 39), "   ROW 11                          ");
  for (int r = 6; r <= 9; ++r) EXPECT_EQ(fx.row_at_key(1, r, 5, 39), std::string(35, ' ')) << r;
}

TEST(PickList, TabAndShiftTabScrollOneRowAtTheEdges) {
  struct Case {
    int top, cursor;
    const char* keys;
    int row, new_top;
  };
  const Case cases[] = {
      {0, 0, "{TAB}{TAB}{TAB}{TAB}{TAB}", 5, 1},   // below the window: it becomes the last row
      {0, 4, "{DOWN}", 5, 1},
      {5, 5, "{SHIFT-TAB}", 4, 4},                 // above: it becomes the top row
      {5, 5, "{UP}{UP}", 3, 3},
      {7, 11, "{TAB}", 11, 7},                     // not past the last row
      {0, 0, "{UP}", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    PickFixture fx;
    PickList p = list_of(numbered(12));
    p.top = static_cast<int16_t>(c.top);
    p.cursor = static_cast<int16_t>(c.cursor);

    EXPECT_EQ(fx.run(p, std::string(c.keys) + "{ENTER}"), c.row);
    EXPECT_EQ(p.top, c.new_top);
  }
}

TEST(PickList, CursorSkipsRowsThatCannotBeChosen) {
  struct Case {
    const char* keys;
    int row;
  };
  for (const Case c : {Case{"{TAB}", 2}, Case{"{TAB}{TAB}{TAB}", 2}, Case{"{TAB}{UP}", 0}, Case{"{END}", 2}}) {
    SCOPED_TRACE(c.keys);
    PickFixture fx;
    PickList p = list_of({"A", "--- sep ---", "B", "--- end ---"});

    EXPECT_EQ(fx.run(p, std::string(c.keys) + "{ENTER}"), c.row);
  }
}

TEST(PickList, EscapeAndF10KeepTheStoredPosition) {
  for (const char* leave : {"{ESC}", "{F10}"}) {
    SCOPED_TRACE(leave);
    PickFixture fx;
    PickList p = list_of(numbered(12));
    p.top = 2;
    p.cursor = 3;

    EXPECT_EQ(fx.run(p, std::string("{TAB}{TAB}{TAB}{PGDN}") + leave), widgets::kPickEscape);

    EXPECT_EQ(p.top, 2);
    EXPECT_EQ(p.cursor, 3);
  }
}

TEST(PickList, ScrollReturnsHandTheNewPositionBack) {
  PickFixture fx;
  PickList p = list_of(numbered(12));
  p.scroll_returns = true;

  EXPECT_EQ(fx.run(p, "{DOWN}{DOWN}{DOWN}{DOWN}{DOWN}"), widgets::kPickScrolled);

  EXPECT_EQ(p.cursor, 5);
  EXPECT_EQ(p.top, 1);
  EXPECT_EQ(fx.console().keys_left(), 0u);
}

TEST(PickList, MarkKeys) {
  struct Case {
    bool multi, digits;
    const char* keys;
    const char* marks;
    int row;
  };
  const Case cases[] = {
      {true, false, "{ENTER}", "v    ", 0},             // Enter with no mark marks the cursor row
      {true, false, " {ENTER}", "v    ", 1},
      {true, false, "  {UP}{UP} {ENTER}", " v   ", 1},  // Space toggles
      {true, false, "++-{ENTER}", "vv   ", 3},
      {true, false, "{F9}{ENTER}", "vvvvv", 0},
      {true, true, "3 {ENTER}", "3P   ", 2},            // digits, and the caller's mark
      {true, true, "{ENTER}", "P    ", 0},
      {false, false, " +-{ENTER}", "     ", 0},         // no marking in a plain list
      {false, true, "9{ENTER}", "9    ", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    PickFixture fx;
    fx.f.pick.mark = 'P';
    PickList p = list_of({"A", "B", "C", "D", "E"});
    p.multi_mark = c.multi;
    p.digit_marks = c.digits;

    EXPECT_EQ(fx.run(p, c.keys), c.row);
    EXPECT_EQ(marks(p), c.marks);
  }
}

TEST(PickList, MarkAllRedrawsTheMarksAndOffersItsKey) {
  PickFixture fx;
  PickList p = list_of({"A", "B", "C"});
  p.multi_mark = true;

  fx.run(p, "{F9}{ENTER}");

  EXPECT_EQ(fx.row_at_key(0, 25, 65, 72), "F9  ALL ");
  EXPECT_EQ(fx.row_at_key(1, 5, 6, 8), "\xFB A");
  EXPECT_EQ(fx.row_at_key(1, 7, 6, 8), "\xFB C");
}

}  // namespace
}  // namespace ny94::test

namespace ny94::test {
namespace {

// Each mark shows in the mark column as soon as its key is pressed, and a
// cleared one goes at once: at the next key the screen already shows it.
TEST(PickList, EveryMarkIsDrawnAtOnce) {
  PickFixture fx;
  PickList p = list_of({"A", "B", "C", "D"});
  p.multi_mark = true;

  fx.run(p, " +{UP}-{ENTER}");

  EXPECT_EQ(fx.char_at_key(1, 5, 6), 251);  // after Space on A
  EXPECT_EQ(fx.char_at_key(2, 5, 6), 251);  // after + on B: both marks shown
  EXPECT_EQ(fx.char_at_key(2, 6, 6), 251);
  EXPECT_EQ(fx.char_at_key(4, 6, 6), ' ');  // after - on B
  EXPECT_EQ(fx.char_at_key(4, 5, 6), 251);
  EXPECT_EQ(fx.attr_at_key(2, 6, 6), fx.attr_at_key(0, 6, 6));
}

}  // namespace
}  // namespace ny94::test
