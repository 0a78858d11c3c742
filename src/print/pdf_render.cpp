#include "print/pdf_render.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdio>
#include <span>
#include <string>

#include "platform/cp437.h"

namespace ny94::print {

namespace {

constexpr double kPageWidth = 612;   // points: 8.5 inches
constexpr double kPageHeight = 792;  // 11 inches
constexpr double kMargin = 18;       // a quarter inch: no mark comes nearer an edge
// The page grid, 80 columns of 66 lines, drawn in printer units: 10
// characters an inch across and lines of 12 points, then the whole grid is
// pressed down to the printable height, so a page keeps its columns and its
// lines their proportions.
constexpr int kGridColumns = 80;
constexpr double kCellWidth = 7.2;
constexpr double kLineHeight = 12;
constexpr double kBaseline = 9.5;  // from the top of the line
constexpr double kLeftMargin = kMargin;
constexpr const char* kFont = "DejaVu Sans Mono";

cairo_status_t write_to_file(void* closure, const unsigned char* data, unsigned int length) {
  auto* file = static_cast<std::FILE*>(closure);
  return std::fwrite(data, 1, length, file) == length ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
}

// The font size whose advance is exactly one cell, measured once a process.
double font_size_for_cells(cairo_t* cr) {
  static const double size = [cr] {
    cairo_set_font_size(cr, 10);
    cairo_text_extents_t e;
    cairo_text_extents(cr, "M", &e);
    return e.x_advance > 0 ? 10 * kCellWidth / e.x_advance : 12;
  }();
  return size;
}

void draw_line(cairo_t* cr, const std::string& font, std::span<const PageCell> cells, int row) {
  const double baseline = row * kLineHeight + kBaseline;
  // A printer prints nothing past its right margin.
  cells = cells.first(std::min(cells.size(), static_cast<size_t>(kGridColumns)));
  // Runs of text between blanks, each placed at its own column, so that the
  // columns stay exact whatever the font's rounding.
  size_t c = 0;
  while (c < cells.size()) {
    if (cells[c].glyph == U' ') {
      ++c;
      continue;
    }
    const size_t start = c;
    const bool bold = cells[c].bold;
    std::string run;
    while (c < cells.size() && cells[c].glyph != U' ' && cells[c].bold == bold) platform::append_utf8(run, cells[c++].glyph);
    cairo_select_font_face(cr, font.c_str(), CAIRO_FONT_SLANT_NORMAL, bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_move_to(cr, static_cast<double>(start) * kCellWidth, baseline);
    cairo_show_text(cr, run.c_str());
  }
  for (c = 0; c < cells.size(); ++c) {
    if (!cells[c].underline) continue;
    const size_t start = c;
    while (c < cells.size() && cells[c].underline) ++c;
    cairo_move_to(cr, static_cast<double>(start) * kCellWidth, baseline + 1.5);
    cairo_line_to(cr, static_cast<double>(c) * kCellWidth, baseline + 1.5);
  }
  cairo_stroke(cr);
}

// A laser form image's rules and boxes, under the text; nothing past the
// grid's 80 columns.
void draw_rules(cairo_t* cr, const std::vector<PageRule>& rules) {
  constexpr double kPointsPerDot = 72.0 / 300;  // 30 by 50 dots a cell of 7.2 by 12 points
  for (const PageRule& r : rules) {
    const double right = std::min(r.x + r.width, kGridColumns * kColumnDots);
    if (right <= r.x) continue;
    cairo_rectangle(cr, r.x * kPointsPerDot, r.y * kPointsPerDot, (right - r.x) * kPointsPerDot, r.height * kPointsPerDot);
  }
  cairo_fill(cr);
}

// Where the grid goes on the sheet: its top and the factor that presses its
// 66 lines into the height between the margins, measured from the font's
// own extents, so the highest and the lowest glyph keep the margin too.
struct GridPlacement {
  double top = kMargin;
  double squeeze = 1;
};

GridPlacement place_grid(cairo_t* cr) {
  cairo_font_extents_t fe;
  cairo_font_extents(cr, &fe);
  const double above = std::max(0.0, fe.ascent - kBaseline);                        // over line 1
  const double below = std::max(0.0, kBaseline + fe.descent - kLineHeight);        // under line 66
  const double grid = kPageLines * kLineHeight + above + below;
  GridPlacement g;
  g.squeeze = std::min(1.0, (kPageHeight - 2 * kMargin) / grid);
  g.top = kMargin + (kPageHeight - 2 * kMargin - grid * g.squeeze) / 2 + above * g.squeeze;
  return g;
}

// The library shares a font face, and the lock on its glyphs, among all the
// documents of the process; documents written on several threads at once
// (a batch print) would wait on one another at every page.  Each thread
// names the font in a spelling of its own (the font library matches family
// names without regard to case), which gives it a face of its own.
std::string font_of_this_thread() {
  static std::atomic<unsigned> threads{0};
  thread_local const std::string name = [] {
    std::string spelled = kFont;
    unsigned bits = threads.fetch_add(1);
    for (char& c : spelled) {
      if (bits == 0) break;
      if (c == ' ') continue;
      if (bits & 1) c = static_cast<char>(std::islower(static_cast<unsigned char>(c)) ? std::toupper(c) : std::tolower(c));
      bits >>= 1;
    }
    return spelled;
  }();
  return name;
}

void draw_page(cairo_t* cr, const std::string& font, const GridPlacement& grid, const PrintedPage& page) {
  cairo_save(cr);
  cairo_translate(cr, kLeftMargin, grid.top);
  cairo_scale(cr, 1, grid.squeeze);
  draw_rules(cr, page.rules);
  for (int row = 0; row < kPageLines; ++row) draw_line(cr, font, page.line(row), row);
  cairo_restore(cr);
}

class CairoDocument final : public PdfDocument {
 public:
  CairoDocument(std::FILE* file, const platform::DateTime* date)
      : surface_(cairo_pdf_surface_create_for_stream(write_to_file, file, kPageWidth, kPageHeight)),
        cr_(cairo_create(surface_)) {
    if (date) {
      char stamp[40];
      std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02dT%02d:%02d:%02d", date->year, date->month % 100,
                    date->day % 100, date->hour % 100, date->minute % 100, date->second % 100);
      cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_CREATE_DATE, stamp);
      cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_MOD_DATE, stamp);
    }
    cairo_select_font_face(cr_, font_.c_str(), CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr_, font_size_for_cells(cr_));
    cairo_set_line_width(cr_, 0.6);
    cairo_set_source_rgb(cr_, 0, 0, 0);
    grid_ = place_grid(cr_);
  }
  ~CairoDocument() override {
    if (cr_) finish();
  }
  void add_page(const PrintedPage& page) override {
    if (!cr_) return;
    draw_page(cr_, font_, grid_, page);
    cairo_show_page(cr_);
    ++pages_;
  }
  bool finish() override {
    if (!cr_) return ok_;
    if (pages_ == 0) cairo_show_page(cr_);
    cairo_destroy(cr_);
    cr_ = nullptr;
    cairo_surface_finish(surface_);
    ok_ = cairo_surface_status(surface_) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface_);
    surface_ = nullptr;
    return ok_;
  }

 private:
  const std::string font_ = font_of_this_thread();
  cairo_surface_t* surface_;
  cairo_t* cr_;
  GridPlacement grid_;
  int pages_ = 0;
  bool ok_ = false;
};

}  // namespace

bool pdf_library_linked() { return true; }

std::unique_ptr<PdfDocument> open_pdf_document(std::FILE* file, const platform::DateTime* date) {
  if (!file) return nullptr;
  return std::make_unique<CairoDocument>(file, date);
}

bool render_pdf_pages(const std::vector<PrintedPage>& pages, std::FILE* file) {
  const std::unique_ptr<PdfDocument> pdf = open_pdf_document(file);
  if (!pdf) return false;
  for (const PrintedPage& page : pages) pdf->add_page(page);
  return pdf->finish();
}

bool render_pdf(std::string_view bytes, const settings::PrinterCodes& codes, std::FILE* file) {
  const std::unique_ptr<PdfDocument> pdf = open_pdf_document(file);
  if (!pdf) return false;
  PageReader reader(codes, [&](const PrintedPage& page) { pdf->add_page(page); });
  reader.feed(bytes);
  reader.finish();
  return pdf->finish();
}

}  // namespace ny94::print

// fontconfig, which cairo asks for the font, keeps what it has read for the
// life of the process and never frees it; in sanitizer builds the leak
// checker is told so.
#if defined(__SANITIZE_ADDRESS__)
#define NY94_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define NY94_LEAK_CHECKED 1
#endif
#endif
#ifdef NY94_LEAK_CHECKED
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
#endif
