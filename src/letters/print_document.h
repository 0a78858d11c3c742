// Printing a built client letter or statement: each copy from the top of a
// page, five blanks before every line, a new page after 60 lines, a form
// feed (and the pause for single sheets) after each page.
#pragma once
#include <string_view>

#include "letters/document.h"

namespace ny94::model {
struct Session;
}

namespace ny94::letters {

// Where the printed bytes go: the output channel of the print job.
class DocumentOutput {
 public:
  virtual ~DocumentOutput() = default;
  virtual void send(std::string_view bytes) = 0;
  // Control string A to O of the loaded printer driver, sent raw.
  virtual void control_string(char letter) = 0;
  // The setup bytes of the print job, sent at the top of every page.
  virtual void setup_bytes() = 0;
};

// Prints the document through the output: the copies of the print
// settings; a waiting Esc ends the copy being printed.
void print_document(model::Session& f, const Document& d, DocumentOutput& out);

}  // namespace ny94::letters
