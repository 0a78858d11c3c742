#include "print/pdf_render.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <cstdio>
#include <span>
#include <string>

#include "platform/cp437.h"

namespace ny94::print {

namespace {

constexpr double kPageWidth = 612;   // points: 8.5 inches
constexpr double kPageHeight = 792;  // 11 inches
constexpr double kCellWidth = 7.2;   // 10 characters an inch
constexpr double kLineHeight = 12;   // 6 lines an inch
constexpr double kLeftMargin = 18;   // a quarter inch, where a printer starts
constexpr double kBaseline = 9.5;    // from the top of the line
constexpr const char* kFont = "DejaVu Sans Mono";

cairo_status_t write_to_file(void* closure, const unsigned char* data, unsigned int length) {
  auto* file = static_cast<std::FILE*>(closure);
  return std::fwrite(data, 1, length, file) == length ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
}

// The font size whose advance is exactly one cell.
double font_size_for_cells(cairo_t* cr) {
  cairo_set_font_size(cr, 10);
  cairo_text_extents_t e;
  cairo_text_extents(cr, "M", &e);
  return e.x_advance > 0 ? 10 * kCellWidth / e.x_advance : 12;
}

void draw_line(cairo_t* cr, std::span<const PageCell> cells, int row) {
  const double baseline = row * kLineHeight + kBaseline;
  // Runs of text between blanks, each placed at its own column, so that the
  // columns stay exact whatever the font's rounding.
  size_t c = 0;
  while (c < cells.size()) {
    if (cells[c].glyph == U' ') {
      ++c;
      continue;
    }
    const size_t start = c;
    std::string run;
    while (c < cells.size() && cells[c].glyph != U' ') platform::append_utf8(run, cells[c++].glyph);
    cairo_move_to(cr, kLeftMargin + static_cast<double>(start) * kCellWidth, baseline);
    cairo_show_text(cr, run.c_str());
  }
  for (c = 0; c < cells.size(); ++c) {
    if (!cells[c].underline) continue;
    const size_t start = c;
    while (c < cells.size() && cells[c].underline) ++c;
    cairo_move_to(cr, kLeftMargin + static_cast<double>(start) * kCellWidth, baseline + 1.5);
    cairo_line_to(cr, kLeftMargin + static_cast<double>(c) * kCellWidth, baseline + 1.5);
  }
  cairo_stroke(cr);
}

}  // namespace

bool render_pdf_pages(const std::vector<PrintedPage>& pages, std::FILE* file, const platform::DateTime* date) {
  if (!file) return false;
  cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(write_to_file, file, kPageWidth, kPageHeight);
  if (date) {
    char stamp[40];
    std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02dT%02d:%02d:%02d", date->year, date->month % 100, date->day % 100,
                  date->hour % 100, date->minute % 100, date->second % 100);
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATE_DATE, stamp);
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_MOD_DATE, stamp);
  }
  cairo_t* cr = cairo_create(surface);
  cairo_select_font_face(cr, kFont, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, font_size_for_cells(cr));
  cairo_set_line_width(cr, 0.6);
  cairo_set_source_rgb(cr, 0, 0, 0);
  for (const PrintedPage& page : pages) {
    for (int row = 0; row < kPageLines; ++row) draw_line(cr, page.line(row), row);
    cairo_show_page(cr);
  }
  if (pages.empty()) cairo_show_page(cr);
  cairo_destroy(cr);
  cairo_surface_finish(surface);
  const bool ok = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return ok;
}

bool render_pdf(std::string_view bytes, const settings::PrinterCodes& codes, std::FILE* file,
                const platform::DateTime* date) {
  return render_pdf_pages(read_pages(bytes, codes), file, date);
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
