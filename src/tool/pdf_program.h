// ny94tool is built without the PDF library, so that none of its commands
// maps, links or starts it; a print that writes PDF files runs ny94pdf
// (the same commands with the library), which lies beside ny94tool, in
// place of the tool.
#pragma once

namespace ny94::tool {

// Replaces this process by ny94pdf with the same arguments; returns only
// when it cannot (the message on standard error), with the exit code.
int run_pdf_program(const char* const* argv);

}  // namespace ny94::tool
