#include "print/pdf_pages.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>

#include "platform/cp437.h"

namespace ny94::print {

namespace {

constexpr uint8_t kEsc = 27;

struct KnownString {
  std::string_view bytes;
  char letter;  // 'A' .. 'O', 0 for the setup bytes
};

// The driver's strings that start with a control byte, longest first, so a
// string that begins another is not taken for it.
std::vector<KnownString> known_strings(const settings::PrinterCodes& codes) {
  std::vector<KnownString> known;
  for (int i = 0; i < settings::kControlStrings; ++i) {
    const std::string_view s = codes.sent(i);
    if (!s.empty() && static_cast<uint8_t>(s[0]) < 32) known.push_back({s, static_cast<char>('A' + i)});
  }
  std::string_view setup = codes.setup();
  while (!setup.empty() && setup.back() == '\r') setup.remove_suffix(1);
  if (!setup.empty() && static_cast<uint8_t>(setup[0]) < 32) known.push_back({setup, 0});
  std::stable_sort(known.begin(), known.end(),
                   [](const KnownString& a, const KnownString& b) { return a.bytes.size() > b.bytes.size(); });
  return known;
}

// Length of an escape sequence the driver does not name: PCL's parameterised
// form (ESC, a group character, digits and letters up to an upper-case
// terminator) or ESC and one byte.  `complete` is false when the bytes end
// before the sequence does.
size_t unknown_escape(std::string_view rest, bool& complete) {
  complete = true;
  if (rest.size() < 2) {
    complete = false;
    return rest.size();
  }
  const auto c = static_cast<uint8_t>(rest[1]);
  if (c < 0x21 || c > 0x2F) return 2;
  size_t i = 2;
  if (i < rest.size()) ++i;  // the group character
  while (i < rest.size()) {
    const auto p = static_cast<uint8_t>(rest[i++]);
    if (p >= 0x40 && p <= 0x5E) return i;
  }
  complete = false;
  return i;
}

// A PCL parameterised sequence: ESC, a parameterised character, a group
// character, then values each ended by a parameter character, lower case
// between values and upper case last (ESC * p 300 x 450 Y).
struct PclSequence {
  size_t length = 0;
  char parameterised = 0, group = 0;
  std::vector<std::pair<double, char>> values;  // value, parameter letter in lower case
};

bool read_pcl(std::string_view rest, PclSequence& out) {
  if (rest.size() < 4 || rest[0] != kEsc || (rest[1] != '*' && rest[1] != '&' && rest[1] != '(')) return false;
  out.parameterised = rest[1];
  out.group = rest[2];
  size_t i = 3;
  for (;;) {
    const size_t start = i;
    while (i < rest.size() && (std::isdigit(static_cast<unsigned char>(rest[i])) || rest[i] == '.' || rest[i] == '-' ||
                               rest[i] == '+'))
      ++i;
    if (i >= rest.size()) return false;
    const char p = rest[i++];
    const std::string number(rest.substr(start, i - 1 - start));
    // A value far off the page means nothing here; kept finite and small
    // enough to turn into dots.
    const double value = number.empty() ? 0.0 : std::clamp(std::atof(number.c_str()), -1e6, 1e6);
    out.values.emplace_back(value, static_cast<char>(std::tolower(p)));
    if (p >= 'A' && p <= 'Z') break;
    if (p < 'a' || p > 'z') return false;
  }
  out.length = i;
  return true;
}

// The print head on the page being written; each page ejected goes to the
// reader's callback, and a blank page takes its place.
class PageWriter {
 public:
  explicit PageWriter(const std::function<void(const PrintedPage&)>& eject) : eject_(eject) {}

  void glyph(uint8_t b) {
    if (column_ < kPageColumns) {
      PageCell& cell = current().at(row_, column_);
      if (b != ' ') cell.glyph = platform::cp437_to_unicode(b);
      if (underline) cell.underline = true;
      if (bold && b != ' ') cell.bold = true;
    }
    ++column_;
  }
  // PCL: the cursor at a place given in dots; text stands on the line that
  // holds that baseline.  A coordinate below 0 stays where it is.
  void move_to_dots(double x, double y) {
    if (x >= 0) dots_x_ = x;
    if (y >= 0) dots_y_ = y;
    x = dots_x_;
    y = dots_y_;
    column_ = std::clamp(static_cast<int>(x / kColumnDots + 0.5), 0, kPageColumns);
    row_ = std::clamp(static_cast<int>(y / kLineDots), 0, kPageLines - 1);
  }
  void fill(double width, double height) {
    const int x = static_cast<int>(dots_x_), y = static_cast<int>(dots_y_);
    const int w = std::min(static_cast<int>(width), kPageColumns * kColumnDots - x);
    const int h = std::min(static_cast<int>(height), kPageLines * kLineDots - y);
    if (x >= 0 && y >= 0 && w > 0 && h > 0) current().rules.push_back(PageRule{x, y, w, h});
  }
  // PCL's cursor stack (at most 20 places, as a LaserJet keeps).
  void push() {
    if (stack_.size() < 20) stack_.push_back({row_, column_});
  }
  void pop() {
    if (stack_.empty()) return;
    row_ = stack_.back().first;
    column_ = stack_.back().second;
    stack_.pop_back();
  }

  void carriage_return() { column_ = 0; }
  void backspace() { column_ = std::max(0, column_ - 1); }
  void tab() { column_ = (column_ / 8 + 1) * 8; }
  void line_feed() {
    current();
    if (++row_ >= kPageLines) new_page();
  }
  // A form feed ejects the page, written on or not.
  void form_feed() {
    current();
    new_page();
  }
  void finish() {
    if (written_) new_page();
  }
  bool underline = false;
  bool bold = false;

 private:
  double dots_x_ = 0, dots_y_ = 0;
  std::vector<std::pair<int, int>> stack_;
  PrintedPage& current() {
    written_ = true;
    return page_;
  }
  void new_page() {
    eject_(page_);
    page_ = PrintedPage();  // whatever a page holds, blank again
    written_ = false;
    row_ = 0;
    column_ = 0;
  }
  const std::function<void(const PrintedPage&)>& eject_;
  PrintedPage page_;
  bool written_ = false;
  int row_ = 0;
  int column_ = 0;
};

// The PCL a laser form image draws with; false for any other sequence.
bool follow_pcl(const PclSequence& s, PageWriter& out) {
  if (s.parameterised == '&' && s.group == 'f' && s.values.size() == 1 && s.values[0].second == 's') {
    if (s.values[0].first == 0) out.push();
    if (s.values[0].first == 1) out.pop();
    return true;
  }
  if (s.parameterised == '*' && s.group == 'p') {
    double x = -1, y = -1;
    for (const auto& [value, p] : s.values) {
      if (p == 'x') x = value;
      if (p == 'y') y = value;
    }
    out.move_to_dots(x, y);
    return true;
  }
  // The font's stroke weight, whatever the driver: a laser form image
  // switches bold on and off in PCL.
  if (s.parameterised == '(' && s.group == 's') {
    for (const auto& [value, p] : s.values)
      if (p == 'b') out.bold = value > 0;
    return true;
  }
  if (s.parameterised == '*' && s.group == 'c') {
    double w = 0, h = 0;
    bool filled = false;
    for (const auto& [value, p] : s.values) {
      if (p == 'a') w = value;
      if (p == 'b') h = value;
      if (p == 'p') filled = value == 0;
    }
    if (filled) out.fill(w, h);
    return true;
  }
  return false;
}

}  // namespace

PrintedPage::PrintedPage() : cells(static_cast<size_t>(kPageLines * kPageColumns)) {}

bool PrintedPage::blank() const {
  for (const PageCell& c : cells)
    if (c.glyph != U' ' || c.underline) return false;
  return true;
}

struct PageReader::State {
  State(const settings::PrinterCodes& codes, const PageDone& eject) : known(known_strings(codes)), out(eject) {}
  std::vector<KnownString> known;
  PageWriter out;
};

PageReader::PageReader(const settings::PrinterCodes& codes, PageDone page_done)
    : page_done_([this, done = std::move(page_done)](const PrintedPage& page) {
        ++pages_;
        done(page);
      }) {
  state_ = std::make_unique<State>(codes, page_done_);
}

PageReader::~PageReader() = default;

void PageReader::feed(std::string_view bytes) {
  if (kept_.empty()) {
    const size_t used = consume(bytes, false);
    kept_.assign(bytes.substr(used));
    return;
  }
  kept_.append(bytes);
  const size_t used = consume(kept_, false);
  kept_.erase(0, used);
}

void PageReader::finish() {
  consume(kept_, true);
  kept_.clear();
  state_->out.finish();
}

// Reads the bytes up to the end, or (unless `final`) up to a control string
// or escape sequence that they end inside of; how many bytes were read.
size_t PageReader::consume(std::string_view bytes, bool final) {
  const std::vector<KnownString>& known = state_->known;
  PageWriter& out = state_->out;
  size_t i = 0;
  PclSequence pcl;
  while (i < bytes.size()) {
    const auto b = static_cast<uint8_t>(bytes[i]);
    if (b == kEsc && (pcl = PclSequence{}, read_pcl(bytes.substr(i), pcl)) && follow_pcl(pcl, out)) {
      i += pcl.length;
      continue;
    }
    if (b < 32) {
      const std::string_view rest = bytes.substr(i);
      const auto match = std::find_if(known.begin(), known.end(),
                                      [&](const KnownString& k) { return rest.starts_with(k.bytes); });
      if (match != known.end()) {
        if (match->letter == 'C') out.underline = true;
        if (match->letter == 'D') out.underline = false;
        if (match->letter == 'E') out.bold = true;
        if (match->letter == 'F') out.bold = false;
        i += match->bytes.size();
        continue;
      }
      if (!final && std::any_of(known.begin(), known.end(), [&](const KnownString& k) {
            return rest.size() < k.bytes.size() && k.bytes.starts_with(rest);
          })) {
        return i;  // the rest may be the start of a control string
      }
    }
    if (b == kEsc) {
      bool complete = true;
      const size_t length = unknown_escape(bytes.substr(i), complete);
      if (!complete && !final) return i;
      i += length;
      continue;
    }
    ++i;
    switch (b) {
      case '\r': out.carriage_return(); break;
      case '\n': out.line_feed(); break;
      case '\f': out.form_feed(); break;
      case '\b': out.backspace(); break;
      case '\t': out.tab(); break;
      default:
        if (b >= 32 && b != 127 && b != 255) out.glyph(b);
        break;
    }
  }
  return i;
}

std::vector<PrintedPage> read_pages(std::string_view bytes, const settings::PrinterCodes& codes) {
  std::vector<PrintedPage> pages;
  PageReader reader(codes, [&](const PrintedPage& page) { pages.push_back(page); });
  reader.feed(bytes);
  reader.finish();
  return pages;
}

}  // namespace ny94::print
