// The PDF renderer of a program built without the PDF library (ny94tool,
// which hands its PDF jobs to ny94pdf): there is none.
#include "print/pdf_render.h"

namespace ny94::print {

bool pdf_library_linked() { return false; }

std::unique_ptr<PdfDocument> open_pdf_document(std::FILE*, const platform::DateTime*) { return nullptr; }

}  // namespace ny94::print
