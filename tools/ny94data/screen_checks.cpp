// Limits of the screen file format and of the program's screen buffers.
#include "screen_checks.h"

#include <algorithm>
#include <string>

#include "names.h"
#include "screen/fixed_bindings.h"
#include "screen/formtable.h"
#include "screen/screenfile.h"

namespace ny94::data {
namespace {

std::string num(int n) { return std::to_string(n); }

struct Checker {
  ScreenSource& s;
  Diagnostics& d;
  size_t errors_before = d.list.size();

  void error(int line, std::string message) { d.error(s.file, line, std::move(message)); }

  // Columns first..last of `row` on page `page`.
  void check_span(int line, int page, int row, int first, int last, bool item) {
    if (row < 1 || row > 25) {
      error(line, "row " + num(row) + " is not 1 to 25");
      return;
    }
    if (first < 1 || first > 80) {
      error(line, "column " + num(first) + " is not 1 to 80");
      return;
    }
    if (last > 80) {
      error(line, "runs to column " + num(last) + ", past column 80");
      return;
    }
    if (item && (first < 2 || last > 79)) {
      error(line, "a menu item is highlighted with a blank on each side, so it must lie within columns 2 to 79");
      return;
    }
    if (row == 1 && last > kTitleAreaLast) {
      error(line, "row 1 right of column " + num(kTitleAreaLast) + " holds the clock");
    } else if (row == 1 && page == 1 && first < kTitleAreaFirst) {
      error(line, "row 1 of page 1 left of column " + num(kTitleAreaFirst) + " holds the version label and title code");
    }
  }

  void check_line(const SourcePage& p, const SourceText& t, bool first_line) {
    if (t.box) return;
    if (first_line && !t.text.empty() && t.text[0] == '@') {
      error(t.source_line, "the page's first text line begins with \"@\", which reads as a box request");
    }
    const int length = static_cast<int>(t.text.size());
    check_span(t.source_line, p.number, t.row, t.column, t.column + std::max(length, 1) - 1, t.item);
  }

  void check_field(const SourcePage& p, const SourceField& f) {
    if (f.width < 1 || f.width > kMaxWidth) {
      error(f.source_line, "field width " + num(f.width) + " is not 1 to " + num(kMaxWidth));
      return;
    }
    check_span(f.source_line, p.number, f.row, f.column, f.column + f.width - 1, false);
    if (f.name != "-" && !usable_field_name(f.name)) {
      error(f.source_line, "field name \"" + f.name + "\" is not a usable C++ name (or \"-\" for none)");
    }
    for (char c : f.code) {
      if (c <= ' ' || c > '~') {
        error(f.source_line, "code string \"" + f.code + "\" must be printable characters without blanks");
        break;
      }
    }
    if (f.offset >= 0 && (s.menu() || !has_fixed_layout(s.number))) {
      error(f.source_line, s.menu() ? "menu fields have no record offset: their menus bind them"
                                    : "form " + num(s.number) + " is laid out from its field types: no offset=");
    } else if (f.offset < 0 && !s.menu() && has_fixed_layout(s.number)) {
      error(f.source_line, "form " + num(s.number) + " binds its fields to fixed members: offset= is required");
    }
  }

  void check_names() {
    for (size_t i = 0; i < s.fields.size(); ++i) {
      const SourceField& f = s.fields[i];
      if (f.name == "-") continue;
      for (size_t j = 0; j < i; ++j) {
        if (s.fields[j].name == f.name) {
          error(f.source_line, "field name \"" + f.name + "\" already used on line " + num(s.fields[j].source_line));
          break;
        }
      }
    }
  }

  void check_sizes() {
    const size_t capacity = s.menu() ? screen::kMenuTextCapacity : screen::kFormTextCapacity;
    s.text_bytes = 0;
    for (size_t i = 0; i < s.lines.size(); ++i) {
      const SourceText& t = s.lines[i];
      if (i == kMaxLines) {
        error(t.source_line, "more than " + num(static_cast<int>(kMaxLines)) + " text lines in one screen");
      }
      const size_t before = s.text_bytes;
      s.text_bytes += t.packed.size() + 1;
      if (before <= capacity && s.text_bytes > capacity) {
        error(t.source_line, "the screen's texts take more than " + num(static_cast<int>(capacity)) + " bytes");
      }
    }
    if (s.fields.size() > kMaxFields) {
      error(s.fields[kMaxFields].source_line, "more than " + num(static_cast<int>(kMaxFields)) + " fields in one screen");
    }
  }

  void fixed_layout() {
    const int size = screen::kRecordSizes[static_cast<size_t>(s.number)];
    for (size_t i = 0; i < s.fields.size(); ++i) {
      const SourceField& f = s.fields[i];
      if (f.offset < 0) continue;
      if (f.offset + f.bytes > size) {
        error(f.source_line, "offset " + num(f.offset) + " + " + num(f.bytes) + " bytes lies beyond the record of " +
                                 num(size) + " bytes");
        continue;
      }
      const int bound = screen::fixed_offset(s.number, static_cast<int>(i));
      if (bound < 0) {
        error(f.source_line, "the program binds no member to field " + num(static_cast<int>(i)) + " of form " +
                                 num(s.number));
      } else if (bound != f.offset) {
        error(f.source_line, "field " + num(static_cast<int>(i)) + " is bound to offset " + num(bound) +
                                 ", not " + num(f.offset));
      }
      for (size_t j = 0; j < i; ++j) {
        const SourceField& g = s.fields[j];
        if (g.offset < 0) continue;
        const bool same_member = g.offset == f.offset && g.bytes == f.bytes && g.type == f.type;
        if (!same_member && f.offset < g.offset + g.bytes && g.offset < f.offset + f.bytes) {
          error(f.source_line, "bytes " + num(f.offset) + " to " + num(f.offset + f.bytes - 1) +
                                   " overlap the field on line " + num(g.source_line));
          break;
        }
      }
    }
  }

  void generic_layout() {
    const int size = screen::kRecordSizes[static_cast<size_t>(s.number)];
    int offset = 0;
    bool reported = false;
    for (SourceField& f : s.fields) {
      const bool aligned = f.type != 'A' && f.type != 'B' && f.type != 'Y';
      if (aligned && offset % 2 != 0) ++offset;
      f.offset = offset;
      offset += f.bytes;
      if (offset > size && !reported) {
        reported = true;
        error(f.source_line, "the fields take " + num(offset) + " bytes here, more than the record of " + num(size) +
                                 " bytes of form " + num(s.number));
      }
    }
    s.record_size = offset;
  }

  // Before each line of a first page the program clears the title area of
  // row 1, so a text there survives only as the page's last line.
  void check_title_line(const SourcePage& p) {
    if (p.number != 1) return;
    const SourceText* title = nullptr;
    for (const SourcePage::Element& e : p.elements) {
      if (e.field) continue;
      if (title != nullptr) {
        error(title->source_line, "a text on row 1 of page 1 must be the page's last line: row 1 is cleared before "
                                  "each line is drawn");
        return;
      }
      const SourceText& t = s.lines[e.index];
      if (t.row == 1 && !t.box) title = &t;
    }
  }

  void run() {
    for (const SourcePage& p : s.pages) {
      bool first_line = true;
      for (const SourcePage::Element& e : p.elements) {
        if (e.field) {
          check_field(p, s.fields[e.index]);
        } else {
          check_line(p, s.lines[e.index], first_line);
          first_line = false;
        }
      }
      check_title_line(p);
    }
    check_names();
    check_sizes();
    if (d.list.size() != errors_before || s.menu()) return;
    if (has_fixed_layout(s.number)) {
      fixed_layout();
    } else {
      generic_layout();
    }
  }
};

}  // namespace

void check_screen(ScreenSource& s, Diagnostics& d) { Checker{s, d}.run(); }

}  // namespace ny94::data
