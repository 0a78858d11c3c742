// Reading a screen source statement by statement.
#include <array>
#include <cstdio>

#include "cp437.h"
#include "lexer.h"
#include "screen/packed.h"
#include "screen_checks.h"
#include "screen_source.h"

namespace ny94::data {
namespace {

constexpr std::string_view kTypeLetters = "ABYIN$%Z@X";
constexpr std::array<std::string_view, 4> kSelectors = {"screen", "title", "menu", "hot"};

bool selector_of(std::string_view word, int& selector) {
  for (size_t i = 0; i < kSelectors.size(); ++i) {
    if (word == kSelectors[i] || (word.size() == 1 && word[0] == static_cast<char>('0' + i))) {
      selector = static_cast<int>(i);
      return true;
    }
  }
  return false;
}

std::string byte_name(unsigned char b) {
  char hex[8];
  std::snprintf(hex, sizeof hex, "%02Xh", b);
  return "'" + cp437_to_utf8(b) + "' (byte " + hex + ")";
}

struct Parser {
  std::string_view file;
  ScreenSource& s;
  Diagnostics& d;
  int line = 0;

  void error(std::string message) { d.error(file, line, std::move(message)); }

  bool number(const Token& t, std::string_view what, int& value) {
    if (!t.quoted && parse_number(t.text, value)) return true;
    error(std::string(what) + " must be a number, not \"" + t.text + "\"");
    return false;
  }

  SourcePage* page() {
    if (!s.pages.empty()) return &s.pages.back();
    error("statement before the first \"page\"");
    return nullptr;
  }

  void target(const std::vector<Token>& t) {
    if (s.target_line != 0) {
      error("the screen's target is already given on line " + std::to_string(s.target_line));
      return;
    }
    if (t.size() != 2) {
      error("expected \"form N\" or \"menu NYSCRNn.S94\"");
      return;
    }
    s.target_line = line;
    if (t[0].text == "form") {
      s.kind = ScreenKind::kForm;
      if (number(t[1], "form number", s.number) && (s.number < 1 || s.number > 26)) {
        error("form number " + t[1].text + " is not 1 to 26");
      }
      return;
    }
    s.kind = ScreenKind::kMenu;
    const std::string& name = t[1].text;
    if (name.size() == 11 && name.starts_with("NYSCRN") && name.ends_with(".S94") && name[6] >= '1' && name[6] <= '4') {
      s.number = name[6] - '0';
    } else {
      error("menu screen file must be NYSCRN1.S94 to NYSCRN4.S94, not \"" + name + "\"");
    }
  }

  void page_statement(const std::vector<Token>& t) {
    int n = 0;
    if (t.size() != 2) {
      error("expected \"page N\"");
      return;
    }
    if (!number(t[1], "page number", n)) return;
    const int highest = s.menu() ? kHighestMenuPage : kHighestFormPage;
    if (n < 1 || n > highest) {
      error("page " + t[1].text + " is not 1 to " + std::to_string(highest));
      return;
    }
    if (!s.pages.empty() && n <= s.pages.back().number) {
      error("page " + t[1].text + " after page " + std::to_string(s.pages.back().number) +
            ": page numbers must increase");
      return;
    }
    s.pages.push_back(SourcePage{n, line, {}});
  }

  void add_line(SourcePage& p, SourceText text) {
    text.source_line = line;
    p.elements.push_back({false, s.lines.size()});
    s.lines.push_back(std::move(text));
  }

  void box(const std::vector<Token>& t) {
    SourcePage* p = page();
    if (p == nullptr) return;
    if (!p->elements.empty()) {
      error("\"box\" must come first on its page: it is drawn from the page's first text line");
      return;
    }
    int v[4] = {};
    if (t.size() != 5) {
      error("expected \"box TOP LEFT BOTTOM RIGHT\"");
      return;
    }
    for (int i = 0; i < 4; ++i) {
      if (!number(t[static_cast<size_t>(i) + 1], "box corner", v[i])) return;
    }
    const int top = v[0], left = v[1], bottom = v[2], right = v[3];
    if (top < 1 || bottom > 25 || top >= bottom || left < 1 || right > 80 || left >= right) {
      error("box " + std::to_string(top) + " " + std::to_string(left) + " " + std::to_string(bottom) + " " +
            std::to_string(right) + " is not a box on the 25 x 80 screen");
      return;
    }
    char request[48];
    std::snprintf(request, sizeof request, "@ %02d %02d %02d %02d", top, left, bottom, right);
    SourceText text;
    text.row = top;
    text.column = left;
    text.box = true;
    text.text = request;
    text.packed = request;
    add_line(*p, std::move(text));
  }

  bool storable(const std::string& text) {
    for (unsigned char b : text) {
      if (b == 0 || b == 0xFF) {
        error(byte_name(b) + " cannot be stored in a screen text: the byte ends a text or a record");
        return false;
      }
      if (b >= screen::kFirstDirectWord && b <= screen::kLastDirectWord) {
        error(byte_name(b) + " cannot be stored in a screen text: the byte reads as a dictionary word");
        return false;
      }
    }
    return true;
  }

  void text_line(const std::vector<Token>& t, bool item) {
    SourcePage* p = page();
    if (p == nullptr) return;
    SourceText text;
    text.item = item;
    text.selector = item ? 2 : 0;
    if (t.size() < 4) {
      error("expected \"" + t[0].text + " ROW COLUMN [screen|title|menu|hot] \\\"TEXT\\\"\"");
      return;
    }
    if (!number(t[1], "row", text.row) || !number(t[2], "column", text.column)) return;
    size_t i = 3;
    if (!t[i].quoted) {
      if (!selector_of(t[i].text, text.selector)) {
        error("unknown colour \"" + t[i].text + "\" (screen, title, menu or hot)");
        return;
      }
      ++i;
    }
    if (i >= t.size()) {
      error("quoted text expected");
      return;
    }
    for (; i < t.size(); ++i) {
      if (!t[i].quoted) {
        error("unexpected \"" + t[i].text + "\" after the text");
        return;
      }
      text.text += t[i].text;
    }
    if (!storable(text.text)) return;
    if (item) {
      const auto key = text.text.empty() ? 0 : static_cast<unsigned char>(text.text[0]);
      if (key <= ' ' || key > '~') {
        error("a menu item must begin with its key, a printable character");
        return;
      }
      // The menu selector takes an item's first byte as its key and highlights
      // items without looking up dictionary words: items pack runs only.
      text.packed = text.text.substr(0, 1) + screen::pack_text(std::string_view(text.text).substr(1), false);
    } else {
      text.packed = screen::pack_text(text.text);
    }
    add_line(*p, std::move(text));
  }

  bool option(SourceField& f, const Token& t, std::vector<std::string>& seen) {
    const std::string& o = t.text;
    const size_t eq = o.find('=');
    const std::string key = o.substr(0, eq);
    for (const std::string& k : seen) {
      if (k == key) {
        error("\"" + key + "\" given twice");
        return false;
      }
    }
    seen.push_back(key);
    if (t.quoted) {
      error("unexpected quoted text in a field");
      return false;
    }
    if (eq == std::string::npos) {
      if (o == "protected") {
        f.is_protected = true;
        return true;
      }
      if (o == "highlight") {
        f.highlight = true;
        return true;
      }
      error("unknown field option \"" + o + "\"");
      return false;
    }
    const std::string value = o.substr(eq + 1);
    if (key == "link") {
      if (!parse_number(value, f.link) || f.link < 1 || f.link > 26) {
        error("link=" + value + " is not a form 1 to 26");
        return false;
      }
      return true;
    }
    if (key == "code") {
      if (value.empty()) {
        error("empty code string");
        return false;
      }
      f.has_code = true;
      f.code = value;
      return true;
    }
    if (key == "offset") {
      if (!parse_number(value, f.offset)) {
        error("offset=" + value + " is not a number");
        return false;
      }
      return true;
    }
    error("unknown field option \"" + key + "\"");
    return false;
  }

  void field(const std::vector<Token>& t) {
    SourcePage* p = page();
    if (p == nullptr) return;
    SourceField f;
    f.source_line = line;
    if (t.size() < 6) {
      error("expected \"field ROW COLUMN TYPE WIDTH NAME [options]\"");
      return;
    }
    if (!number(t[1], "row", f.row) || !number(t[2], "column", f.column)) return;
    if (t[3].text.size() != 1 || kTypeLetters.find(t[3].text[0]) == std::string_view::npos) {
      error("field type \"" + t[3].text + "\" is not one of A B Y I N $ % Z @ X");
      return;
    }
    f.type = t[3].text[0];
    if (!number(t[4], "width", f.width)) return;
    f.name = t[5].text;
    std::vector<std::string> seen;
    for (size_t i = 6; i < t.size(); ++i) {
      if (!option(f, t[i], seen)) return;
    }
    f.bytes = value_bytes(f.type, f.width);
    p->elements.push_back({true, s.fields.size()});
    s.fields.push_back(std::move(f));
  }

  void statement(const std::vector<Token>& t) {
    const std::string& word = t[0].text;
    if (t[0].quoted) {
      error("statement expected, not a quoted text");
    } else if (word == "form" || word == "menu") {
      target(t);
    } else if (s.target_line == 0) {
      error("the screen must begin with \"form N\" or \"menu NYSCRNn.S94\"");
    } else if (word == "page") {
      page_statement(t);
    } else if (word == "box") {
      box(t);
    } else if (word == "text" || word == "item") {
      text_line(t, word == "item");
    } else if (word == "field") {
      field(t);
    } else {
      error("unknown statement \"" + word + "\"");
    }
  }
};

}  // namespace

bool has_fixed_layout(int form) {
  return form == 1 || form == 2 || form == 3 || form == 10 || form == 13 || form == 25;
}

int value_bytes(char type, int width) {
  switch (type) {
    case 'A': return width + 1;
    case 'B':
    case 'Y': return 1;
    case 'I': return 2;
    default: return 4;
  }
}

bool compile_screen_source(std::string_view text, std::string_view file, ScreenSource& out, Diagnostics& d) {
  out = ScreenSource{};
  out.file = std::string(file);
  const size_t errors_before = d.list.size();
  Parser parser{file, out, d};
  std::vector<Token> tokens;
  std::string lex_error;
  for (std::string_view source_line : split_lines(text)) {
    ++parser.line;
    if (!tokenize(source_line, tokens, lex_error)) {
      parser.error(lex_error);
      continue;
    }
    if (!tokens.empty()) parser.statement(tokens);
  }
  if (out.target_line == 0) {
    d.error(file, 1, "no \"form N\" or \"menu NYSCRNn.S94\" statement");
  } else if (out.pages.empty()) {
    d.error(file, out.target_line, "the screen has no pages");
  }
  if (d.list.size() == errors_before) check_screen(out, d);
  return d.list.size() == errors_before;
}

}  // namespace ny94::data
