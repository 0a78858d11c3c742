// Printing a built client letter or statement through the output channel:
// each copy from the top of a page, five blanks before every line, a new
// page after 60 lines, a form feed (and the pause for single sheets) after
// each page.
#pragma once
#include <functional>

#include "letters/document.h"

namespace ny94::model {
struct Session;
}
namespace ny94::print {
class Output;
}

namespace ny94::letters {

struct Correspondence;

// Prints the document in the copies of the print settings; a waiting Esc
// ends the copy being printed.  The output is open.
void print_document(model::Session& f, const Document& d, print::Output& out);

// The letter and the statement printed after a return: the preparer's built
// copy when one is kept, otherwise built afresh first.
void print_client_letter(model::Session& f, Correspondence& c, print::Output& out);
void print_client_statement(model::Session& f, Correspondence& c, print::Output& out);

// The print jobs' hook for them: 'L' the letter, 'I' the invoice (the
// statement).  Esc ends a copy of a document, not the job: it gives 1.
std::function<int(model::Session&, print::Output&, char)> client_document_printer(Correspondence& c);

}  // namespace ny94::letters
