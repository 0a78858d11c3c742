// A print job rendered into a PDF file with cairo: letter-size pages, 80
// columns at 10 characters an inch and 66 lines in DejaVu Sans Mono, the
// grid pressed down so that every mark stays a quarter inch inside each
// edge; underlined cells underlined, code page 437 line and box characters
// drawn as the same Unicode characters.
#pragma once
#include <cstdio>
#include <string_view>
#include <vector>

#include "print/pdf_pages.h"
#include "settings/printer_codes.h"

namespace ny94::print {

// Writes the pages of the job's bytes (at least one page, blank for an empty
// job) to the open file; false when cairo or the file failed.
bool render_pdf(std::string_view bytes, const settings::PrinterCodes& codes, std::FILE* file);
bool render_pdf_pages(const std::vector<PrintedPage>& pages, std::FILE* file);

}  // namespace ny94::print
