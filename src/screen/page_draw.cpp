// Drawing a screen page: its text lines, then its field values.
#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

#include "screen/menu.h"
#include "screen/packed.h"
#include "screen/text.h"
#include "screen/video.h"

namespace ny94::screen {

namespace {

constexpr uint8_t kBoxRequest = '@';
constexpr size_t kBoxRequestLength = 13;  // "@" sep tt sep ll sep bb sep rr
constexpr int kPageWithoutHotLetters = 17;

const ScreenBuffers& side(const Screen& s, int form) { return form == 0 ? s.store.menus : s.store.forms; }

// The NUL-terminated text of a line, never reaching past the buffer.
std::string_view line_bytes(const ScreenBuffers& b, const TextLine& line) {
  if (line.text >= b.text.size()) return {};
  const std::string_view rest(reinterpret_cast<const char*>(b.text.data() + line.text), b.text.size() - line.text);
  return rest.substr(0, rest.find('\0'));
}

uint8_t selector_colour(const Colours& c, int selector) {
  switch (selector) {
    case 1: return c.title;
    case 2: return c.menu;
    case 3: return c.hot;
    default: return c.screen;
  }
}

bool two_digits(std::string_view t, size_t at, int& value) {
  if (!std::isdigit(static_cast<unsigned char>(t[at])) || !std::isdigit(static_cast<unsigned char>(t[at + 1]))) {
    return false;
  }
  value = (t[at] - '0') * 10 + (t[at + 1] - '0');
  return true;
}

// A box request at the start of a page's first line; the separators between
// the numbers may be any character.
bool draw_box_request(Ui& ui, std::string_view t) {
  if (t.size() < kBoxRequestLength || static_cast<uint8_t>(t[0]) != kBoxRequest) return false;
  int top = 0, left = 0, bottom = 0, right = 0;
  if (!two_digits(t, 2, top) || !two_digits(t, 5, left) || !two_digits(t, 8, bottom) || !two_digits(t, 11, right)) {
    return false;
  }
  double_box(ui, top, left, bottom, right);
  return true;
}

// Writes the characters of one line from left to right.  The first character
// of a menu item stands out in the hot colour.
struct LineWriter {
  Ui& ui;
  int row;
  int col;
  bool hot_first;
  uint8_t colour;

  void put(uint8_t ch) {
    ui.attr = hot_first ? ui.colours.hot : colour;
    hot_first = false;
    put_char(ui, row, col++, ch);
  }
  void repeat(uint8_t ch, int count) {
    if (count > 0 && hot_first) {
      put(ch);
      --count;
    }
    if (count <= 0) return;
    ui.attr = colour;
    put_repeated(ui, row, col, ch, count);
    col += count;
  }
  void word(std::string_view text) {
    for (char ch : text) put(static_cast<uint8_t>(ch));
  }
};

void draw_title_area(Ui& ui) {
  ui.attr = ui.colours.message_line;
  clear_window(ui, 0, 1, 20, 1, 65);
  ui.attr = ui.colours.title;
  put_text(ui, 1, 1, ui.version_label);
  put_text(ui, 1, 14, ui.title_code);
}

void draw_line(Ui& ui, std::string_view t, const TextLine& line, bool first_of_page, bool hot_letter) {
  const bool item = line.menu_item() && hot_letter;
  LineWriter out{ui, line.row(), line.column, item, item ? ui.colours.menu : selector_colour(ui.colours, line.selector())};
  size_t i = 0;
  if (first_of_page && draw_box_request(ui, t)) i = kBoxRequestLength;
  while (i < t.size()) {
    const uint8_t b = static_cast<uint8_t>(t[i++]);
    if (b == kRepeat) {
      if (i + 2 > t.size()) break;
      const int count = static_cast<uint8_t>(t[i]);
      const uint8_t ch = static_cast<uint8_t>(t[i + 1]);
      i += 2;
      out.repeat(ch, count);
    } else if (b == kEscapedWord) {
      if (i >= t.size()) break;
      out.word(expand_word(static_cast<uint8_t>(t[i++])));
    } else if (b >= kFirstDirectWord && b <= kLastDirectWord) {
      out.word(expand_word(b));
    } else {
      out.put(b);
    }
  }
}

void draw_text_lines(Screen& s, int form, int page) {
  Ui& ui = s.ui;
  const ScreenBuffers& b = side(s, form);
  const PageRange r = page_range(s, form, page);
  const int end = std::min(r.end_line, static_cast<int>(b.lines.size()));
  // The version label stands on row 1 of every page of a form, as it does
  // under every menu (their page 1).
  const bool title = page == 1 || form != 0;
  for (int i = r.first_line; i < end; ++i) {
    if (title) draw_title_area(ui);
    const TextLine& line = b.lines[static_cast<size_t>(i)];
    draw_line(ui, line_bytes(b, line), line, i == r.first_line, page != kPageWithoutHotLetters);
  }
}

int32_t read_i32(const uint8_t* p) {
  return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                              static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24);
}

int16_t read_i16(const uint8_t* p) { return static_cast<int16_t>(p[0] | p[1] << 8); }

// Input templates: where the punctuation of a code string goes in an empty
// text field (0-based positions; -1 = none), and how many places the
// template has where that is fewer than some fields are wide (0 = the
// field's width).  An employer identification number is NN-NNNNNNN in a
// member that may hold one character more.
struct Template {
  std::string_view code;
  char mark;
  int at[2];
  int places = 0;
};
constexpr Template kTemplates[] = {
    {"SSN", '-', {3, 6}}, {"MDY", '/', {2, 5}}, {"DT1", '/', {2, 5}}, {"DT2", '/', {2, 5}},
    {"MY", '/', {2, -1}}, {"PH", '-', {3, 7}},  {"EID", '-', {2, -1}, 10},
};

const Template* template_of(const FieldDesc& f) {
  if (!f.has_code) return nullptr;
  for (const Template& t : kTemplates) {
    if (t.code == f.code) return &t;
  }
  return nullptr;
}

size_t bounded_length(const char* text, size_t limit) {
  size_t n = 0;
  while (n < limit && text[n] != '\0') ++n;
  return n;
}

std::string text_value(const FieldDesc& f, bool as_template) {
  std::string text(reinterpret_cast<const char*>(f.value), bounded_length(reinterpret_cast<const char*>(f.value), f.width));
  if (!as_template || text.empty() || text[0] != ' ') return text;
  const size_t keep = text.find_last_not_of(' ');
  const size_t places = static_cast<size_t>(template_places(f));
  const size_t from = keep == std::string::npos ? 0 : keep + 1;
  if (from < places && places <= text.size()) std::fill(text.begin() + static_cast<std::ptrdiff_t>(from), text.begin() + static_cast<std::ptrdiff_t>(places), '_');
  const Template* t = template_of(f);
  if (t == nullptr) return text;
  for (int at : t->at) {
    if (at >= 0 && static_cast<size_t>(at) < text.size()) text[static_cast<size_t>(at)] = t->mark;
  }
  return text;
}

// A date typed or imported with other separators ("03-14-34") shows as its
// template does ("03/14/34").
std::string as_template_shows(const FieldDesc& f, std::string text) {
  const Template* t = template_of(f);
  if (t == nullptr || t->mark != '/') return text;
  for (int at : t->at) {
    const size_t i = static_cast<size_t>(at);
    if (at >= 0 && i < text.size() && (text[i] == '-' || text[i] == '.')) text[i] = '/';
  }
  return text;
}

}  // namespace

int template_places(const FieldDesc& f) {
  const Template* t = template_of(f);
  return t != nullptr && t->places > 0 ? std::min<int>(t->places, f.width) : f.width;
}

namespace {

// Two menu pages hold text fields that are never shown as templates.
bool templates_shown(const Ui& ui, int form, int page) {
  if (form != 0) return true;
  auto is = [&](std::string_view name) {
    return ui.menu_file.size() == name.size() &&
           std::equal(name.begin(), name.end(), ui.menu_file.begin(),
                      [](char a, char b) { return a == std::toupper(static_cast<unsigned char>(b)); });
  };
  return !((page == 9 && is("NYSCRN4.S94")) || (page == 12 && is("NYSCRN1.S94")));
}

}  // namespace

std::string shown_field_text(const FieldDesc& f, bool templates, bool empty_extent) {
  const int w = f.width;
  // An input field of a form with nothing in it shows its extent as a "_"
  // template, like an empty text field, so that nothing is typed into an
  // unseen box.
  const bool input = templates && empty_extent && !f.is_protected();
  const std::string extent(static_cast<size_t>(std::max(w, 0)), '_');
  switch (type_letter(f.type)) {
    case 'A': return templates ? as_template_shows(f, text_value(f, templates)) : text_value(f, templates);
    case 'B':
    case 'Y':
      if (input && (f.value[0] == 0 || f.value[0] == ' ')) return "_";
      return std::string(1, f.value[0] == 0 ? ' ' : static_cast<char>(f.value[0]));
    case 'I': return format_integer(read_i16(f.value), w);
    case '$':
    case '%':
      if (input && read_i32(f.value) == 0) return extent;
      return format_amount(read_i32(f.value), w, 2);
    case 'Z':
    case '@': {
      const int32_t v = read_i32(f.value);
      if (v != 0) return format_amount(v, w, 2);
      return std::string(static_cast<size_t>(std::max(w - 4, 0)), ' ') + "0.00";
    }
    case 'X':
      if (input && read_i32(f.value) == 0) return extent;
      return format_whole_dollars(read_i32(f.value), w);
    default:
      if (input && read_i32(f.value) == 0) return extent;
      return format_amount(read_i32(f.value), w, 0);
  }
}

namespace {

// The place of a line's mark, three columns left of its field, unless a
// caption's text stands there: a blank, a leader dot, the "C" of a computed
// line or an earlier mark.
bool mark_room(const Ui& ui, int row, int col) {
  if (col < 1) return false;
  const uint8_t under = ui.machine.video.at(row, col).ch;
  return under == ' ' || under == '.' || under == 'C' || under == '*' || under == 'O' || under == 0;
}

}  // namespace

void draw_page_fields(Screen& s, int form, int page) {
  Ui& ui = s.ui;
  const ScreenBuffers& b = side(s, form);
  const PageRange r = page_range(s, form, page);
  const bool templates = templates_shown(ui, form, page);
  const int end = std::min(r.end_field, static_cast<int>(b.fields.size()));
  for (int i = r.first_field; i < end; ++i) {
    const FieldDesc& f = b.fields[static_cast<size_t>(i)];
    if (f.value == nullptr) continue;
    const uint8_t flag = s.store.line_flags != nullptr && i < kMaxFields ? s.store.line_flags[i] : 0;
    if (flag != 0 && mark_room(ui, f.row, f.column - 3)) {
      ui.attr = ui.colours.title;
      put_char(ui, f.row, f.column - 3, (flag & 0x80) ? 'O' : '*');
    }
    ui.attr = f.highlighted() ? ui.colours.hot : ui.colours.field;
    // A computed line the preparer may override (its "C" three columns to
    // the left) is no empty box to fill in.
    const bool computed = f.column > 3 && ui.machine.video.at(f.row, f.column - 3).ch == 'C';
    put_text(ui, f.row, f.column, shown_field_text(f, templates, form != 0 && !computed));
  }
}

void draw_page(Screen& s, int form, int page, bool with_text) {
  if (with_text) draw_text_lines(s, form, page);
  draw_page_fields(s, form, page);
}

}  // namespace ny94::screen
