// Printer bytes read back as pages of characters, the way a printer would
// put them on paper: carriage return, line feed, form feed, backspace and
// tab move the print head; the control strings of the loaded driver (and the
// setup bytes) are recognised and not printed, C and D switching underline
// on and off, E and F bold; of PCL, cursor positions in dots, rectangle fills
// and the pushed and popped cursor are followed (what a laser form image
// uses); other escape sequences are passed over.  A character printed
// on a place that holds one already overstrikes it (a blank leaves it).
#pragma once
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "settings/printer_codes.h"

namespace ny94::print {

constexpr int kPageLines = 66;    // 11 inches at 6 lines an inch
constexpr int kPageColumns = 85;  // 8.5 inches at 10 characters an inch

struct PageCell {
  char32_t glyph = U' ';
  bool underline = false;
  bool bold = false;
};

// A filled rectangle of a PCL page (a laser form image's rules and boxes),
// in dots of 300 an inch from the top left of the page grid, on which a
// column is 30 dots wide and a line 50 dots high.
struct PageRule {
  int x = 0, y = 0, width = 0, height = 0;
};
constexpr int kColumnDots = 30;
constexpr int kLineDots = 50;

struct PrintedPage {
  std::vector<PageCell> cells;  // kPageLines rows of kPageColumns, row by row
  std::vector<PageRule> rules;
  PrintedPage();
  PageCell& at(int row, int column) { return cells[static_cast<size_t>(row * kPageColumns + column)]; }
  const PageCell& at(int row, int column) const { return cells[static_cast<size_t>(row * kPageColumns + column)]; }
  std::span<const PageCell> line(int row) const {
    return std::span<const PageCell>(cells).subspan(static_cast<size_t>(row * kPageColumns), kPageColumns);
  }
  bool blank() const;
};

// Reads a job's bytes as they are sent and hands on each page as soon as
// it is ejected, so that a long job never holds more than one page.  A job
// that ends without a form feed ends its last page; lines past the 66th go
// on to a new page, as on continuous paper.
class PageReader {
 public:
  using PageDone = std::function<void(const PrintedPage&)>;
  // The reader keeps a reference to the codes.
  PageReader(const settings::PrinterCodes& codes, PageDone page_done);
  ~PageReader();
  PageReader(const PageReader&) = delete;
  PageReader& operator=(const PageReader&) = delete;

  // Reads the bytes; a control string or escape sequence cut off at their
  // end is kept until the next bytes complete it.
  void feed(std::string_view bytes);
  // The rest of the job: what was kept, then the last page if anything was
  // written on it.
  void finish();
  int pages() const { return pages_; }

 private:
  struct State;
  size_t consume(std::string_view bytes, bool final);
  std::unique_ptr<State> state_;
  std::string kept_;
  PageDone page_done_;
  int pages_ = 0;
};

// A job's pages, read in one go.
std::vector<PrintedPage> read_pages(std::string_view bytes, const settings::PrinterCodes& codes);

}  // namespace ny94::print
