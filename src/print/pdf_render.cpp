#include "print/pdf_render.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <array>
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

// The byte of the code page whose glyph is the code point, found in a table
// sorted once a process; 0 when the code page has none.
uint8_t code_page_byte(char32_t code_point) {
  if (code_point >= U' ' && code_point < 127) return static_cast<uint8_t>(code_point);
  using Entry = std::pair<char32_t, uint8_t>;
  static const std::array<Entry, 256> by_code_point = [] {
    std::array<Entry, 256> table;
    for (int b = 0; b < 256; ++b) table[static_cast<size_t>(b)] = {platform::cp437_to_unicode(static_cast<uint8_t>(b)), static_cast<uint8_t>(b)};
    std::sort(table.begin(), table.end());
    return table;
  }();
  const auto at = std::lower_bound(by_code_point.begin(), by_code_point.end(), Entry{code_point, 0});
  return at != by_code_point.end() && at->first == code_point ? at->second : 0;
}

// One style of this thread's font (see font_of_this_thread), with the glyph
// of every character of the code page looked up once, so that a page's text
// goes to the library as glyphs, never as text to be looked up again.
class FontStyle {
 public:
  explicit FontStyle(bool bold)
      : face_(cairo_toy_font_face_create(font_of_this_thread().c_str(), CAIRO_FONT_SLANT_NORMAL,
                                         bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL)) {
    cairo_matrix_t size, identity;
    cairo_matrix_init_scale(&size, 10, 10);
    cairo_matrix_init_identity(&identity);
    cairo_font_options_t* options = cairo_font_options_create();
    font_ = cairo_scaled_font_create(face_, &size, &identity, options);
    cairo_font_options_destroy(options);
    for (int b = 0; b < 256; ++b) by_byte_[static_cast<size_t>(b)] = look_up(platform::cp437_to_unicode(static_cast<uint8_t>(b)));
  }
  ~FontStyle() {
    cairo_scaled_font_destroy(font_);
    cairo_font_face_destroy(face_);
  }
  FontStyle(const FontStyle&) = delete;
  FontStyle& operator=(const FontStyle&) = delete;

  cairo_font_face_t* face() const { return face_; }
  unsigned long glyph(char32_t code_point) const {
    const uint8_t b = code_page_byte(code_point);
    return b != 0 ? by_byte_[b] : look_up(code_point);
  }

 private:
  // The glyph the library itself would show for the character.
  unsigned long look_up(char32_t code_point) const {
    std::string utf8;
    platform::append_utf8(utf8, code_point);
    cairo_glyph_t* glyphs = nullptr;
    int count = 0;
    unsigned long index = 0;
    if (cairo_scaled_font_text_to_glyphs(font_, 0, 0, utf8.data(), static_cast<int>(utf8.size()), &glyphs, &count, nullptr,
                                         nullptr, nullptr) == CAIRO_STATUS_SUCCESS &&
        count > 0)
      index = glyphs[0].index;
    cairo_glyph_free(glyphs);
    return index;
  }

  cairo_font_face_t* face_;
  cairo_scaled_font_t* font_;
  std::array<unsigned long, 256> by_byte_{};
};

const FontStyle& style_of_this_thread(bool bold) {
  thread_local const FontStyle normal(false), heavy(true);
  return bold ? heavy : normal;
}

// A page's text, gathered into as few calls into the library as keep it in
// reading order: one for each stretch of the same style, from the top left
// on.  Each glyph stands at its own cell, so the columns stay exact whatever
// the font's rounding, and carries its character for text extraction, a
// cluster a glyph.  Kept by the document, so that its buffers serve every
// page.
class PageText {
 public:
  void add(cairo_t* cr, bool bold, char32_t code_point, double x, double y) {
    if (bold != bold_) show(cr);
    bold_ = bold;
    glyphs_.push_back({style_of_this_thread(bold).glyph(code_point), x, y});
    const size_t before = utf8_.size();
    platform::append_utf8(utf8_, code_point);
    clusters_.push_back({static_cast<int>(utf8_.size() - before), 1});
  }
  // Draws what was gathered.
  void show(cairo_t* cr) {
    if (glyphs_.empty()) return;
    cairo_set_font_face(cr, style_of_this_thread(bold_).face());
    cairo_show_text_glyphs(cr, utf8_.data(), static_cast<int>(utf8_.size()), glyphs_.data(),
                           static_cast<int>(glyphs_.size()), clusters_.data(), static_cast<int>(clusters_.size()),
                           cairo_text_cluster_flags_t{});
    glyphs_.clear();
    clusters_.clear();
    utf8_.clear();
  }

 private:
  bool bold_ = false;
  std::vector<cairo_glyph_t> glyphs_;
  std::vector<cairo_text_cluster_t> clusters_;
  std::string utf8_;
};

// The page's rules, then its text, then its underlines.
void draw_page(cairo_t* cr, const GridPlacement& grid, const PrintedPage& page, PageText& text) {
  cairo_save(cr);
  cairo_translate(cr, kLeftMargin, grid.top);
  cairo_scale(cr, 1, grid.squeeze);
  draw_rules(cr, page.rules);
  bool underlined = false;
  for (int row = 0; row < kPageLines; ++row) {
    const double baseline = row * kLineHeight + kBaseline;
    // A printer prints nothing past its right margin.
    const std::span<const PageCell> cells = page.line(row).first(kGridColumns);
    for (size_t c = 0; c < cells.size(); ++c) {
      underlined = underlined || cells[c].underline;
      if (cells[c].glyph != U' ') text.add(cr, cells[c].bold, cells[c].glyph, static_cast<double>(c) * kCellWidth, baseline);
    }
  }
  text.show(cr);
  if (underlined) {
    for (int row = 0; row < kPageLines; ++row) {
      const double under = row * kLineHeight + kBaseline + 1.5;
      const std::span<const PageCell> cells = page.line(row).first(kGridColumns);
      for (size_t c = 0; c < cells.size(); ++c) {
        if (!cells[c].underline) continue;
        const size_t start = c;
        while (c < cells.size() && cells[c].underline) ++c;
        cairo_move_to(cr, static_cast<double>(start) * kCellWidth, under);
        cairo_line_to(cr, static_cast<double>(c) * kCellWidth, under);
      }
    }
    cairo_stroke(cr);
  }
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
    cairo_set_font_face(cr_, style_of_this_thread(false).face());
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
    draw_page(cr_, grid_, page, text_);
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
  cairo_surface_t* surface_;
  cairo_t* cr_;
  GridPlacement grid_;
  PageText text_;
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
