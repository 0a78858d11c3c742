#include "letters/substitute.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <functional>

#include "base/text_trim.h"

namespace ny94::letters {

namespace {

constexpr int kFirstColumn = 10;   // column 11
constexpr int kSecondColumn = 40;  // column 41

bool is_name_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

void put_at(std::string& line, int column, std::string_view text) {
  for (size_t i = 0; i < text.size() && column + static_cast<int>(i) < kLineWidth; ++i)
    line[static_cast<size_t>(column) + i] = text[i];
}

// Lays the list out from line n of the input on: a pair of titles a line,
// a new line inserted below for each further pair (the document's last
// line is lost each time).  Returns line n's list line.
std::string lay_out_contents(Document& input, int n, const std::vector<std::string>& titles) {
  std::string first(kLineWidth, ' ');
  int line = n;
  for (size_t i = 0; i < titles.size(); i += 2) {
    std::string text(kLineWidth, ' ');
    put_at(text, kFirstColumn, titles[i]);
    if (i + 1 < titles.size()) put_at(text, kSecondColumn, titles[i + 1]);
    if (line == n) {
      first = text;
    } else {
      set_line(input, line, text);
    }
    if (i + 2 < titles.size()) {
      if (line == kDocumentLines) break;
      insert_line(input, ++line);
    }
  }
  set_line(input, n, {});
  return first;
}

// One line: the output line, and whether any character of the input came
// through (a line of keywords only, all empty, does not).
std::string substitute_line(Document& input, int n, const std::function<std::string(std::string_view)>& value,
                            const std::vector<std::string>& contents) {
  const std::string in(line_text(input, n));
  std::string out(kLineWidth, ' ');
  int k = 0;
  // After a keyword whose value is longer than its name by d: the first
  // blank that follows is copied, the next d - 1 are dropped.
  bool after_keyword = false;
  bool blank_copied = false;
  int drop = 0;
  for (int c = 0; c < kLineWidth && k < kLineWidth;) {
    const char ch = in[static_cast<size_t>(c)] == '\0' ? ' ' : in[static_cast<size_t>(c)];
    if (ch == '%') {
      int end = c + 1;
      while (end < kLineWidth && is_name_char(in[static_cast<size_t>(end)])) ++end;
      const std::string name = in.substr(static_cast<size_t>(c + 1), static_cast<size_t>(end - c - 1));
      const bool is_contents = name == "CONTENTS";
      const std::string text = is_contents ? base::trimmed_right(lay_out_contents(input, n, contents)) : value(name);
      const int start = std::max(k, c);
      put_at(out, start, text);
      k = start + static_cast<int>(text.size());
      if (is_contents) break;  // the rest of the line is not read
      const int d = static_cast<int>(text.size()) - static_cast<int>(name.size());
      after_keyword = d > 0;
      blank_copied = false;
      drop = d - 1;
      c = end;
      continue;
    }
    if (after_keyword) {
      if (ch != ' ') {
        after_keyword = false;
      } else if (!blank_copied) {
        blank_copied = true;
      } else if (drop > 0) {
        --drop;
        ++c;
        continue;
      } else {
        after_keyword = false;
      }
    }
    out[static_cast<size_t>(k++)] = ch;
    ++c;
  }
  return out;
}

}  // namespace

void substitute_keywords(Document& d, const std::function<std::string(std::string_view)>& value,
                         const std::vector<std::string>& contents) {
  Document input = d;
  clear_document(d);
  int kept = 0;
  for (int n = 1; n <= kDocumentLines; ++n) {
    const bool was_blank = line_blank(input, n);
    const std::string out = substitute_line(input, n, value, contents);
    const bool now_blank = out.find_first_not_of(' ') == std::string::npos;
    if (!now_blank || was_blank) set_line(d, ++kept, out);
  }
}

void substitute_keywords(const Keywords& k, Document& d) {
  substitute_keywords(d, [&k](std::string_view name) { return keyword_value(k, name); }, filed_form_titles(k.f));
}

}  // namespace ny94::letters
