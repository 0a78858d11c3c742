// Reading a layout source: statements, printed lines and what stands in them.
#include <algorithm>

#include "base/layout_codes.h"
#include "cp437.h"
#include "layout_source.h"
#include "lexer.h"
#include "platform/cp437.h"
#include "screen/packed.h"

namespace ny94::data {
namespace {

// Printed width of a formatted field: amounts (and whole dollars) take one
// place more than their width for the thousands separators, yes/no prints
// "YES", "NO" or blanks.
int printed_width(const SourceField& f, int command) {
  if (command == layout::kFourDecimalsShort || command == layout::kFourDecimals) return 7;
  switch (f.type) {
    case 'B': return 1;
    case 'Y': return 3;
    case '$':
    case 'Z':
    case 'X': return f.width + 1;
    default: return f.width;
  }
}

// The form whose fields follow a keyword that makes another form current.
int form_after_keyword(std::string_view keyword, int current) {
  if (keyword == "NYA") return 8;
  if (keyword == "NY203ATT") return 7;
  return current;
}

struct Parser {
  std::string_view file;
  const LayoutForms& forms;
  LayoutSource& out;
  Diagnostics& d;
  int line_no = 0;
  int scope = 0;    // the form whose fields the lines name

  void error(std::string message) { d.error(file, line_no, std::move(message)); }

  LayoutSection* section() { return out.sections.empty() ? nullptr : &out.sections.back(); }
  LayoutPage* page() {
    LayoutSection* s = section();
    return s == nullptr || s->pages.empty() ? nullptr : &s->pages.back();
  }

  const SourceField* find_field(const std::string& name, int& index) {
    auto it = forms.find(scope);
    if (it == forms.end() || it->second.screen == nullptr) return nullptr;
    const auto& fields = it->second.screen->fields;
    for (size_t i = 0; i < fields.size(); ++i) {
      if (fields[i].name == name && name != "-") {
        index = static_cast<int>(i);
        return &fields[i];
      }
    }
    return nullptr;
  }
  std::string scope_name() const {
    auto it = forms.find(scope);
    return it == forms.end() ? "form " + std::to_string(scope) : it->second.name;
  }

  void statement(std::string_view text) {
    std::vector<Token> tokens;
    std::string why;
    if (!tokenize(text, tokens, why)) return error(why);
    if (tokens.empty()) return;
    const std::string& word = tokens[0].text;
    if (word == "form") {
      int n = 0;
      if (out.form != 0) return error("a second form statement");
      if (tokens.size() != 2 || !parse_number(tokens[1].text, n) || !forms.contains(n)) {
        return error("form N: N is a form with a screen, 1 to 26");
      }
      out.form = n;
      out.form_line = line_no;
      return;
    }
    if (out.form == 0) return error("the first statement is \"form N\"");
    if (word == "section") {
      static const std::map<std::string, char, std::less<>> kModes = {{"draft", '1'}, {"data", '2'}, {"graphic", '4'}};
      auto mode = tokens.size() == 2 ? kModes.find(tokens[1].text) : kModes.end();
      if (mode == kModes.end()) return error("section draft, section data or section graphic");
      for (const LayoutSection& s : out.sections) {
        if (s.mode == mode->second) return error("a second " + tokens[1].text + " section");
      }
      out.sections.push_back(LayoutSection{mode->second, line_no, {}});
      scope = out.form;
      return;
    }
    if (word == "page") {
      if (section() == nullptr) return error("a page stands in a section");
      const bool always = tokens.size() == 3 && tokens[2].text == "always";
      if ((tokens.size() != 2 && !always) || tokens[1].text.size() != 1 ||
          !std::isalnum(static_cast<unsigned char>(tokens[1].text[0]))) {
        return error("page C [always]: C is the page's digit or letter");
      }
      section()->pages.push_back(LayoutPage{tokens[1].text[0], always, line_no, {}});
      return;
    }
    if (word == "omit") {
      if (tokens.size() < 2) return error("omit NAME...: the screen fields the Draft pages leave off");
      scope = out.form;
      for (size_t i = 1; i < tokens.size(); ++i) {
        int index = 0;
        if (find_field(tokens[i].text, index) == nullptr) {
          error("unknown field \"" + tokens[i].text + "\" of " + scope_name());
          continue;
        }
        out.omitted.push_back(tokens[i].text);
      }
      return;
    }
    error("unknown statement \"" + word + "\" (form, section, page, omit, or a printed line after \"|\")");
  }

  // The name inside a bracket: "[wages   ]", "[rate%4]".
  void field_item(std::string inner, int column, LayoutLine& line) {
    while (!inner.empty() && inner.back() == ' ') inner.pop_back();
    int command = layout::kField;
    if (inner.ends_with("%4") || inner.ends_with("%2")) {
      command = inner.back() == '4' ? layout::kFourDecimals : layout::kFourDecimalsShort;
      inner.resize(inner.size() - 2);
    }
    int index = 0;
    const SourceField* f = find_field(inner, index);
    if (f == nullptr) return error("unknown field \"" + inner + "\" of " + scope_name());
    LayoutItem item;
    item.kind = LayoutItem::kField;
    item.column = column;
    item.width = printed_width(*f, command);
    item.form = scope;
    item.field = index;
    item.command = command;
    item.text = inner;
    line.items.push_back(item);
  }

  void check_item(const std::string& inner, int column, LayoutLine& line) {
    const size_t eq = inner.find('=');
    if (eq == std::string::npos || eq + 2 != inner.size()) {
      return error("a check mark is <FIELD=C>: \"X\" prints when the value is C");
    }
    int index = 0;
    const std::string name = inner.substr(0, eq);
    if (find_field(name, index) == nullptr) return error("unknown field \"" + name + "\" of " + scope_name());
    LayoutItem item;
    item.kind = LayoutItem::kCheck;
    item.column = column;
    item.width = 1;
    item.form = scope;
    item.field = index;
    item.mark = inner.back();
    item.text = name;
    line.items.push_back(item);
  }

  void keyword_item(std::string inner, int column, LayoutLine& line, int& control_width) {
    while (!inner.empty() && inner.back() == ' ') inner.pop_back();
    LayoutItem item;
    item.column = column;
    if (inner.size() == 2 && inner[0] == '@') {
      static const std::string_view kControls = "ABCDEFGIJKLM";
      if (kControls.find(inner[1]) == std::string_view::npos) {
        return error("unknown control string \"" + inner + "\" ({@A} ... {@M}: A B C D E F G I J K L M)");
      }
      item.kind = LayoutItem::kControl;
      item.text = inner.substr(1);
      control_width += 4;  // takes no place on the page
      line.items.push_back(item);
      return;
    }
    auto known = layout_keywords().find(inner);
    if (known == layout_keywords().end()) return error("unknown keyword \"" + inner + "\"");
    item.kind = LayoutItem::kKeyword;
    item.width = known->second;
    item.text = inner;
    line.items.push_back(item);
    scope = form_after_keyword(inner, scope);
  }

  // A printed line: everything after "|", column 1 first.  A line after "+"
  // adds what it places to the printed line above it.
  void printed(std::string_view text, bool overlay) {
    LayoutPage* p = page();
    if (p == nullptr) return error("a printed line stands in a page");
    LayoutLine line{line_no, {}};
    int column = 1;          // source column of the next character
    int control_width = 0;   // source columns taken by control strings
    std::string run;         // text of the current chunk
    int run_column = 0;
    int blanks = 0;          // blanks seen after the chunk's last character
    auto close_run = [&]() {
      if (!run.empty()) line.items.push_back(LayoutItem{LayoutItem::kText, run_column, static_cast<int>(run.size()), run});
      run.clear();
      blanks = 0;
    };
    for (size_t at = 0; at < text.size();) {
      const int printed_column = column - control_width;
      const char c = text[at];
      if (c == '[' || c == '<' || c == '{') {
        const char close = c == '[' ? ']' : c == '<' ? '>' : '}';
        const size_t end = text.find(close, at + 1);
        if (end == std::string_view::npos) return error(std::string("\"") + c + "\" is not closed by \"" + close + "\"");
        close_run();
        const std::string inner(text.substr(at + 1, end - at - 1));
        if (c == '[') field_item(inner, printed_column, line);
        if (c == '<') check_item(inner, printed_column, line);
        if (c == '{') keyword_item(inner, printed_column, line, control_width);
        column += static_cast<int>(end + 1 - at);
        at = end + 1;
        continue;
      }
      size_t length = 1;
      std::string_view character = text.substr(at, 1);
      if (c == '\\' && at + 1 < text.size() && std::string_view("[]<>{}\\").find(text[at + 1]) != std::string_view::npos) {
        character = text.substr(at + 1, 1);
        length = 2;
      } else {
        const platform::Utf8Char u = platform::decode_utf8(text.substr(at));
        length = u.length == 0 ? 1 : u.length;
        character = text.substr(at, length);
      }
      std::string byte, why;
      if (!utf8_to_cp437(character, byte, why)) return error(why);
      if (screen::unpackable_at(byte) != std::string::npos) {
        return error("character '" + std::string(character) + "' reads as a dictionary word and cannot be printed");
      }
      at += length;
      if (byte == " ") {
        if (!run.empty()) ++blanks;
      } else {
        // Three blanks or more start a new chunk placed by its column.
        if (!run.empty() && blanks >= 3) close_run();
        if (run.empty()) run_column = printed_column;
        run.append(static_cast<size_t>(blanks), ' ');
        blanks = 0;
        run += byte;
      }
      ++column;
    }
    close_run();
    if (!overlay) {
      p->lines.push_back(std::move(line));
      return;
    }
    if (p->lines.empty()) return error("a \"+\" line adds to the printed line above it");
    for (LayoutItem& item : line.items) {
      if (item.kind == LayoutItem::kText) return error("a \"+\" line places fields, check marks and keywords, no text");
    }
    auto& items = p->lines.back().items;
    for (const LayoutItem& item : line.items) split_text_under(items, item);
    items.insert(items.end(), line.items.begin(), line.items.end());
    std::stable_sort(items.begin(), items.end(),
                     [](const LayoutItem& a, const LayoutItem& b) { return a.column < b.column; });
  }

  // An item of a "+" line may stand on blanks of the text above it ("[ ]"
  // around a check box): the text is cut there.
  static void split_text_under(std::vector<LayoutItem>& items, const LayoutItem& placed) {
    for (size_t i = 0; i < items.size(); ++i) {
      LayoutItem& t = items[i];
      const int from = placed.column - t.column;
      const int to = from + std::max(placed.width, 1);
      if (t.kind != LayoutItem::kText || from <= 0 || to > static_cast<int>(t.text.size())) continue;
      if (t.text.find_first_not_of(' ', static_cast<size_t>(from)) < static_cast<size_t>(to)) continue;
      LayoutItem right = t;
      const size_t right_start = t.text.find_first_not_of(' ', static_cast<size_t>(to));
      t.text.erase(t.text.find_last_not_of(' ', static_cast<size_t>(from)) + 1);
      t.width = static_cast<int>(t.text.size());
      if (right_start == std::string::npos) return;
      right.text = right.text.substr(right_start);
      right.column += static_cast<int>(right_start);
      right.width = static_cast<int>(right.text.size());
      items.insert(items.begin() + static_cast<long>(i) + 1, right);
      return;
    }
  }

  void check_line(const LayoutLine& line) {
    for (size_t i = 0; i < line.items.size(); ++i) {
      const LayoutItem& item = line.items[i];
      const int end = item.column + item.width;  // first column after it
      if (end - 1 > kPageWidth) {
        error("\"" + item.text + "\" at column " + std::to_string(item.column) + " prints " + std::to_string(item.width) +
              " characters: past the page line of " + std::to_string(kPageWidth));
        continue;
      }
      for (size_t j = i + 1; j < line.items.size(); ++j) {
        if (line.items[j].kind == LayoutItem::kControl) continue;
        if (line.items[j].column < end) {
          error("\"" + item.text + "\" at column " + std::to_string(item.column) + " prints " + std::to_string(item.width) +
                " characters and runs into \"" + line.items[j].text + "\" at column " +
                std::to_string(line.items[j].column));
        }
        break;
      }
    }
  }

  void finish() {
    if (out.form == 0) {
      line_no = 1;
      return error("no \"form N\" statement");
    }
    for (const LayoutSection& s : out.sections) {
      line_no = s.source_line;
      if (s.pages.empty()) error("the section has no pages");
      for (const LayoutPage& p : s.pages) {
        for (const LayoutLine& l : p.lines) {
          line_no = l.source_line;
          check_line(l);
        }
        line_no = p.source_line;
        if (p.lines.empty()) error("page " + std::string(1, p.id) + " has no lines");
        if (p.lines.size() > static_cast<size_t>(kPageLines)) {
          error("page " + std::string(1, p.id) + " has " + std::to_string(p.lines.size()) + " lines; a page holds " +
                std::to_string(kPageLines));
        }
      }
    }
  }

  void run(std::string_view text) {
    const size_t before = d.list.size();
    for (std::string_view l : split_lines(text)) {
      ++line_no;
      if (!l.empty() && (l[0] == '|' || l[0] == '+')) {
        printed(l.substr(1), l[0] == '+');
      } else if (!l.empty() && l[0] != '#') {
        statement(l);
      }
    }
    // A source with broken lines is not judged as a whole as well.
    if (d.list.size() == before) finish();
  }
};

}  // namespace

const std::map<std::string, int, std::less<>>& layout_keywords() {
  // The longest text each keyword gives (names and addresses as the records
  // hold them, dates MM/DD/YY, amounts of 32 bits with their separators, the
  // texts at a record offset up to the 64 characters the merge takes).
  static const std::map<std::string, int, std::less<>> kKeywords = {
      {"PADRX", 40},    {"PSE", 1},       {"PSSN", 11},     {"PNAM", 30},    {"PADR", 30},     {"PCTY", 20},
      {"PST", 2},       {"PZIP", 10},     {"PEID", 11},     {"PPH", 12},     {"PEIDorPSSN", 11}, {"PACSZ", 68},
      {"PCSZ35", 35},   {"PREPDATE", 8},  {"TPDATE", 8},    {"TSDATE", 8},   {"NAME", 52},     {"JNAMEX", 52},
      {"YNAME", 42},    {"SNAME", 42},    {"CITY", 42},     {"CITY2", 25},   {"ZIP2", 10},     {"SSN", 11},
      {"YOCC", 20},     {"SS2", 11},      {"ADDR", 35},     {"ADR2", 35},    {"CTY", 15},      {"C1", 42},
      {"C2", 11},       {"D214", 12},     {"NYA", 0},       {"NY203ATT", 0}, {"NRPCT", 7},     {"ES1", 14},
      {"ES2", 14},      {"ES3", 14},      {"ES4", 14},      {"ES5", 14},     {"ES6", 14},      {"EXEMPTS", 2},
      {"DATE1X", 6},    {"DATE2X", 6},    {"DATE3X", 64},    {"DATE1AAX", 7}, {"DATE2AAX", 64},  {"DATE3AAX", 7},
      {"DATE4AAX", 64},  {"UBIYNAME", 41}, {"UBISNAME", 41}, {"UBICNAME", 30}, {"UBICADDR", 30}, {"UBICCITY", 30},
      {"UBIEID", 11}};
  return kKeywords;
}

std::string layout_name(int form, const std::string& catalogue_name) { return form == 8 ? "NY203ATT" : catalogue_name; }

bool compile_layout_source(std::string_view text, std::string_view file, const LayoutForms& forms, LayoutSource& out,
                           Diagnostics& d) {
  const size_t before = d.list.size();
  out.file = std::string(file);
  Parser{file, forms, out, d}.run(text);
  return d.list.size() == before;
}

}  // namespace ny94::data
