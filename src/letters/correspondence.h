// Client correspondence as the rest of the program reaches it: the letters
// menus (from form entry), and the letter and invoice printed after a
// return.  What it keeps for the run: the other states' link data.
#pragma once
#include <string>

#include "letters/other_states.h"

namespace ny94::model {
struct Session;
}

namespace ny94::letters {

struct Correspondence {
  OtherStates states;
  std::string program_dir;  // this program's directory: link files of states configured without one
};

// The letters menu (screen 3 of NYSCRN4.S94) and what it reaches; the menu
// file is NYSCRN1.S94 again afterwards.
void letters_menu(model::Session& f, Correspondence& c);

// The fee schedule (screen 12): the fees of forms 1 to 21 into the options.
void fee_schedule(model::Session& f);

// The built documents of the return, built afresh (the other states read
// first) unless the preparer's built copy is kept.
void ensure_client_letter(model::Session& f, Correspondence& c);
void ensure_client_statement(model::Session& f, Correspondence& c);

}  // namespace ny94::letters
