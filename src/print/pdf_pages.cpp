#include "print/pdf_pages.h"

#include <algorithm>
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
    }
    ++column_;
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

 private:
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
  while (i < bytes.size()) {
    const auto b = static_cast<uint8_t>(bytes[i]);
    if (b < 32) {
      const std::string_view rest = bytes.substr(i);
      const auto match = std::find_if(known.begin(), known.end(),
                                      [&](const KnownString& k) { return rest.starts_with(k.bytes); });
      if (match != known.end()) {
        if (match->letter == 'C') out.underline = true;
        if (match->letter == 'D') out.underline = false;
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
