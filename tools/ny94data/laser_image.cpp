// The laser form image of a Data page: the captions, line numbers and rules
// of its Draft page and a box where each value goes, as PCL 5 a LaserJet
// prints under the Laser page's data.  The Data pages hold their values on
// fewer lines than the Draft pages print: each Draft line goes to the Data
// line of its values, the lines between to the Data lines between.
//
// Positions are in dots of 300 an inch from the top left of the printable
// page, on the page grid of 10 columns and 6 lines an inch (30 by 50 dots a
// cell); text stands on its line's baseline, 40 dots below the line's top.
// The image starts from the page set-up, remembers the cursor and gives it
// back at its end, so the data that follow print from where they would have.
#include <algorithm>
#include <map>

#include "layout_source.h"

namespace ny94::data {
namespace {

constexpr int kCellDots = 30;
constexpr int kLineDots = 50;
constexpr int kBaselineDots = 40;
constexpr int kRuleDots = 2;
constexpr int kGridDots = kPageWidth * kCellDots;
constexpr char kEsc = '\x1b';

struct Image {
  std::string bytes;

  void esc(const std::string& s) { bytes += kEsc + s; }
  void at(int x, int y) { esc("*p" + std::to_string(x) + "x" + std::to_string(y) + "Y"); }
  void fill(int x, int y, int w, int h) {
    if (x < 0) {
      w += x;
      x = 0;
    }
    if (x + w > kGridDots) w = kGridDots - x;
    if (w <= 0 || h <= 0) return;
    at(x, y);
    esc("*c" + std::to_string(w) + "a" + std::to_string(h) + "b0P");
  }
  void text(int column, int row, const std::string& t) {
    if (t.empty()) return;
    at(column * kCellDots, row * kLineDots + kBaselineDots);
    bytes += t;
  }
  // A box around `width` cells of a line, where a value prints.
  void box(int column, int row, int width) {
    const int x = column * kCellDots - 3, y = row * kLineDots + 3;
    const int w = width * kCellDots + 6, h = kLineDots - 4;
    fill(x, y, w, kRuleDots);
    fill(x, y + h - kRuleDots, w, kRuleDots);
    fill(x, y, kRuleDots, h);
    fill(x + w - kRuleDots, y, kRuleDots, h);
  }
  // A text run: its runs of four or more "_" are rules drawn along the
  // line's foot, the rest is text.
  void caption(int column, int row, const std::string& t) {
    size_t start = 0;
    const auto text_up_to = [&](size_t end) {
      size_t a = start, b = end;
      while (a < b && t[a] == ' ') ++a;
      while (b > a && t[b - 1] == ' ') --b;
      text(column + static_cast<int>(a), row, t.substr(a, b - a));
    };
    for (size_t i = 0; i < t.size();) {
      size_t n = 0;
      while (i + n < t.size() && t[i + n] == '_') ++n;
      if (n < 4) {
        i += std::max<size_t>(n, 1);
        continue;
      }
      text_up_to(i);
      fill((column + static_cast<int>(i)) * kCellDots, row * kLineDots + kBaselineDots + 4,
           static_cast<int>(n) * kCellDots, kRuleDots);
      i += n;
      start = i;
    }
    text_up_to(t.size());
  }
};

}  // namespace

std::string laser_image_name(const std::string& layout, char page) { return layout.substr(0, 7) + page; }

namespace {

// What a value item is, to find it on the other page: its kind, form, field
// and mark, or the keyword's name.
std::string value_key(const LayoutItem& it) {
  switch (it.kind) {
    case LayoutItem::kField: return "f" + std::to_string(it.form) + ":" + std::to_string(it.field) + ":" + std::to_string(it.command);
    case LayoutItem::kCheck: return "c" + std::to_string(it.form) + ":" + std::to_string(it.field) + ":" + it.mark;
    case LayoutItem::kKeyword: return "k" + it.text;
    default: return {};
  }
}

bool has_text(const LayoutLine& line) {
  for (const LayoutItem& it : line.items)
    if (it.kind == LayoutItem::kText) return true;
  return false;
}

}  // namespace

std::vector<int> draft_rows_on_data(const LayoutPage& draft, const LayoutPage& data) {
  std::map<std::string, int> data_row;
  for (size_t r = 0; r < data.lines.size(); ++r)
    for (const LayoutItem& it : data.lines[r].items)
      if (const std::string k = value_key(it); !k.empty()) data_row.emplace(k, static_cast<int>(r));
  // Anchors: a Draft line holding a value the Data page prints goes to that
  // value's line, as long as the anchors keep their order.
  const int n = static_cast<int>(draft.lines.size());
  std::vector<int> row(static_cast<size_t>(n), -1);
  int last_data = -1;
  for (int r = 0; r < n; ++r) {
    for (const LayoutItem& it : draft.lines[static_cast<size_t>(r)].items) {
      auto found = data_row.find(value_key(it));
      if (found == data_row.end() || found->second <= last_data) continue;
      row[static_cast<size_t>(r)] = last_data = found->second;
      break;
    }
  }
  // The lines between two anchors fill the Data lines between them from the
  // top, keeping the Draft's blank lines while there is room for them.
  int prev_draft = -1, prev_data = -1;
  for (int r = 0; r <= n; ++r) {
    if (r < n && row[static_cast<size_t>(r)] < 0) continue;
    const int next_data = r < n ? row[static_cast<size_t>(r)] : kPageLines;
    int texts = 0;
    for (int k = prev_draft + 1; k < r; ++k) texts += has_text(draft.lines[static_cast<size_t>(k)]) ? 1 : 0;
    int at = prev_data + 1;
    for (int k = prev_draft + 1; k < r; ++k) {
      const bool text = has_text(draft.lines[static_cast<size_t>(k)]);
      if (!text && texts >= next_data - at) continue;  // no room for the blank line
      if (text) --texts;
      if (at < next_data) row[static_cast<size_t>(k)] = at;
      ++at;
    }
    prev_draft = r;
    prev_data = next_data;
  }
  return row;
}

std::string laser_image(const LayoutPage& draft, const LayoutPage& data, int shift) {
  Image img;
  // Letter, portrait, 6 lines an inch from the top, PC-8, 10-pitch Courier;
  // then the cursor is remembered.
  img.esc("&l2a0o6d0e66F");
  img.esc("(10U");
  img.esc("(s0p10h0s0b3T");
  img.esc("&f0S");
  const std::vector<int> rows = draft_rows_on_data(draft, data);
  for (size_t line = 0; line < draft.lines.size(); ++line) {
    const int r = rows[line];
    if (r < 0) continue;  // no room left on the Data page
    for (const LayoutItem& it : draft.lines[line].items) {
      if (it.kind == LayoutItem::kText) img.caption(std::max(0, it.column - 1 - shift), r, it.text);
      if (it.kind == LayoutItem::kControl && it.text == "E") img.esc("(s3B");
      if (it.kind == LayoutItem::kControl && it.text == "F") img.esc("(s0B");
    }
  }
  // A box where each value of the Data page prints.
  for (size_t line = 0; line < data.lines.size(); ++line)
    for (const LayoutItem& it : data.lines[line].items)
      if (!value_key(it).empty() && it.width > 0)
        img.box(std::max(0, it.column - 1 - shift), static_cast<int>(line), it.width);
  img.esc("(s0B");
  img.esc("&f1S");
  return img.bytes;
}

}  // namespace ny94::data
