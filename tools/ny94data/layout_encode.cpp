// Writing a compiled layout as the bytes the printing engine plays.
//
// Every page is 228 and its identifier, its lines each ended by 221, the last
// one by 240 (which sends the line and the form feed).  Everything on a line
// but the first text at column 1 is placed by 223 and its column, so that the
// engine's horizontal adjustment moves all of it in Data mode.  Text is packed
// with the word dictionary; runs of four or more equal characters become 242,
// the character and the count less one.  A "/" never precedes another "/"
// that is not its section marker: 255 (which does nothing) stands between.
#include <set>

#include "base/layout_codes.h"
#include "layout_source.h"
#include "screen/packed.h"

namespace ny94::data {
namespace {

using namespace layout;

// A count byte of 242 must not read as a page end or a print mark when the
// engine scans a page for values.
bool safe_count(int n) { return n != kPageEnd && n != kPrintAlways && n != '/' && n < 256; }

struct Writer {
  std::string bytes;

  void put(uint8_t b) {
    if (b == '/' && !bytes.empty() && static_cast<uint8_t>(bytes.back()) == '/') bytes += static_cast<char>(kNothing);
    bytes += static_cast<char>(b);
  }
  void marker(char mode) {
    if (!bytes.empty() && bytes.back() == '/') bytes += static_cast<char>(kNothing);
    bytes += "//";
    bytes += mode;
  }

  // Text between runs: dictionary words, with the bytes that would read as
  // commands written as single characters of the long dictionary (175 n).
  void words(const std::string& text) {
    const std::string packed = screen::pack_text(text);
    for (size_t i = 0; i < packed.size(); ++i) {
      const auto b = static_cast<uint8_t>(packed[i]);
      if (b == screen::kEscapedWord && i + 1 < packed.size()) {
        put(b);
        put(static_cast<uint8_t>(packed[++i]));
      } else if (b == screen::kRepeat && i + 2 < packed.size()) {
        // A run of a character that only 175 can write.
        const int count = static_cast<uint8_t>(packed[i + 1]);
        for (int k = 0; k < count; ++k) {
          put(screen::kEscapedWord);
          put(static_cast<uint8_t>(packed[i + 2]));
        }
        i += 2;
      } else if (b >= kFirstCommand) {
        put(screen::kEscapedWord);
        put(b);
      } else {
        put(b);
      }
    }
  }

  void text(const std::string& t) {
    size_t start = 0;
    for (size_t i = 0; i < t.size();) {
      size_t n = 1;
      while (i + n < t.size() && t[i + n] == t[i]) ++n;
      const auto c = static_cast<uint8_t>(t[i]);
      // The character itself must be a literal or the engine reads a command.
      const bool literal = c < screen::kFirstDirectWord || (c > screen::kEscapedWord && c < kFirstCommand);
      if (n >= 4 && literal) {
        words(t.substr(start, i - start));
        for (size_t left = n; left > 0;) {
          size_t take = std::min<size_t>(left, 254);
          while (take > 1 && !safe_count(static_cast<int>(take) - 1)) --take;
          if (take < 4) {
            words(t.substr(i + n - left, take));
          } else {
            put(kRepeat);
            put(c);
            put(static_cast<uint8_t>(take - 1));
          }
          left -= take;
        }
        i += n;
        start = i;
      } else {
        i += n;
      }
    }
    words(t.substr(start));
  }

  // In Graphic sections every byte goes straight to the printer and 223
  // sends a carriage return and blanks up to the column: text that follows
  // text on its line is spaced with blanks instead.
  int text_end = 0;  // column after the last text item of the line, 0 = none

  void item(const LayoutItem& it, bool first, char mode) {
    if (mode == '4' && it.kind == LayoutItem::kText && text_end > 0 && it.column >= text_end) {
      text(std::string(static_cast<size_t>(it.column - text_end), ' ') + it.text);
      text_end = it.column + it.width;
      return;
    }
    text_end = it.kind == LayoutItem::kText ? it.column + it.width : 0;
    if (it.kind == LayoutItem::kControl) {
      // At its own column, so that what it switches on starts there (an
      // underline does not run under the blanks before it).
      if (!(first && it.column == 1)) {
        put(kGoColumn);
        put(static_cast<uint8_t>(it.column));
      }
      const char letter = it.text[0];
      if (letter == 'C') return put(kUnderlineOn);
      if (letter == 'D') return put(kUnderlineOff);
      if (letter == 'K') return put(kSendRawK);
      return put(static_cast<uint8_t>(kSendL + kSentLetters.find(letter)));
    }
    if (!(first && it.column == 1 && mode != '2')) {
      put(kGoColumn);
      put(static_cast<uint8_t>(it.column));
    }
    switch (it.kind) {
      case LayoutItem::kText: return text(it.text);
      case LayoutItem::kField:
        put(static_cast<uint8_t>(it.command));
        return put(static_cast<uint8_t>(it.field));
      case LayoutItem::kCheck:
        put(kCheck);
        put(static_cast<uint8_t>(it.field));
        put(0);  // the skip byte
        return put(static_cast<uint8_t>(it.mark));
      case LayoutItem::kKeyword:
        put(kKeyword);
        for (char c : it.text) put(static_cast<uint8_t>(c));
        return put('*');
      case LayoutItem::kControl: return;
    }
  }

  // Data pages send their laser form image first (it sets the page up, and
  // does nothing outside Laser mode); every page then starts from the
  // printer's normal state and its page set-up.
  void section(const LayoutSection& s, const std::string& layout, const std::set<char>& images) {
    marker(s.mode);
    for (const LayoutPage& p : s.pages) {
      put(kPageStart);
      put(static_cast<uint8_t>(p.id));
      if (p.always) put(kPrintAlways);
      if (s.mode == '2' && images.contains(p.id)) {
        put(kLaserForm);
        for (char c : laser_image_name(layout, p.id)) put(static_cast<uint8_t>(c));
        put('*');
      }
      put(kSendSetup);
      for (size_t l = 0; l < p.lines.size(); ++l) {
        bool first = true;
        text_end = 0;
        for (const LayoutItem& it : p.lines[l].items) {
          item(it, first, s.mode);
          if (it.kind != LayoutItem::kControl) first = false;
        }
        put(l + 1 == p.lines.size() ? kPageEnd : kLineEnd);
      }
    }
  }
};

}  // namespace

std::vector<std::pair<std::string, std::string>> encode_layout(const LayoutSource& s, const LayoutForms& forms) {
  const std::string name = layout_name(s.form, forms.at(s.form).name);
  std::vector<std::pair<std::string, std::string>> files;
  const LayoutSection* draft = nullptr;
  for (const LayoutSection& section : s.sections)
    if (section.mode == '1') draft = &section;
  std::set<char> images;
  if (draft != nullptr) {
    for (const LayoutSection& section : s.sections) {
      if (section.mode != '2') continue;
      for (const LayoutPage& page : section.pages) {
        for (const LayoutPage& d : draft->pages) {
          if (d.id != page.id) continue;
          // The engine places Laser data two columns left of their Data
          // column (none on page 3 of the IT-2105).
          const int shift = s.form == 12 && page.id == '3' ? 0 : 2;
          files.emplace_back(laser_image_name(name, page.id) + ".HP", laser_image(d, page, shift));
          images.insert(page.id);
        }
      }
    }
  }
  Writer main, graphic;
  for (const LayoutSection& section : s.sections) (section.mode == '4' ? graphic : main).section(section, name, images);
  if (!main.bytes.empty()) files.emplace(files.begin(), name + ".P94", main.bytes);
  if (!graphic.bytes.empty()) files.emplace(files.begin() + (main.bytes.empty() ? 0 : 1), "GX" + name + ".P94", graphic.bytes);
  return files;
}

}  // namespace ny94::data
