// Printing a built client letter or statement through the output channel:
// each copy from the top of a page, five blanks before every line, a new
// page after 60 lines, a form feed (and the pause for single sheets) after
// each page.
#pragma once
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

}  // namespace ny94::letters
