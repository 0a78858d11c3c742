// A print job rendered into a PDF file: letter-size pages, 80 columns at 10
// characters an inch and 66 lines in DejaVu Sans Mono, the grid pressed
// down so that every mark stays a quarter inch inside each edge; underlined
// cells underlined, bold cells bold, the rules of a laser form image under
// the text, code page 437 line and box characters drawn as the same Unicode
// characters.
//
// The PDF library is linked only into the programs that write PDF files (the
// program and ny94pdf); ny94tool is built without it and passes its PDF
// jobs to ny94pdf.  Such a program links pdf_absent.cpp in place of the
// renderer, and `pdf_library_linked()` says which one it has.
#pragma once
#include <cstdio>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/clock.h"
#include "print/pdf_pages.h"
#include "settings/printer_codes.h"

namespace ny94::print {

// A PDF being written page by page into an open file.
class PdfDocument {
 public:
  virtual ~PdfDocument() = default;
  virtual void add_page(const PrintedPage& page) = 0;
  // Ends the document (a blank page when none was added); false when the
  // library or the file failed.
  virtual bool finish() = 0;
};

// False in a program built without the PDF library.
bool pdf_library_linked();
// A new document written into the file; null without the PDF library.
// Its creation and modification dates are `date` when given (the program's
// clock, so that a PDF is repeatable byte for byte).
std::unique_ptr<PdfDocument> open_pdf_document(std::FILE* file, const platform::DateTime* date = nullptr);

// Writes the pages of the job's bytes (at least one page, blank for an empty
// job) to the open file; false when the library or the file failed.  Only in
// the programs with the PDF library.
bool render_pdf(std::string_view bytes, const settings::PrinterCodes& codes, std::FILE* file);
bool render_pdf_pages(const std::vector<PrintedPage>& pages, std::FILE* file);

}  // namespace ny94::print
