// A print job rendered into a PDF file with cairo: letter-size pages, 80
// columns at 10 characters an inch and 66 lines at 6 lines an inch in DejaVu
// Sans Mono, underlined cells underlined, code page 437 line and box
// characters drawn as the same Unicode characters.
#pragma once
#include <cstdio>
#include <string_view>
#include <vector>

#include "platform/clock.h"
#include "print/pdf_pages.h"
#include "settings/printer_codes.h"

namespace ny94::print {

// Writes the pages of the job's bytes (at least one page, blank for an empty
// job) to the open file; false when cairo or the file failed.  The PDF's
// creation and modification dates are `date` when given (the program's
// clock, so that a PDF is repeatable byte for byte).
bool render_pdf(std::string_view bytes, const settings::PrinterCodes& codes, std::FILE* file,
                const platform::DateTime* date = nullptr);
bool render_pdf_pages(const std::vector<PrintedPage>& pages, std::FILE* file,
                      const platform::DateTime* date = nullptr);

}  // namespace ny94::print
