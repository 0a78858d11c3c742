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

// What printing after the return does with a kept letter or statement that
// no longer matches the return's figures.
enum class KeptDocuments {
  ask,      // the preparer says whether to build it afresh
  rebuild,  // built afresh (ny94tool print)
  keep,     // printed as kept
};

struct Correspondence {
  OtherStates states;
  std::string program_dir;  // this program's directory: link files of states configured without one
  KeptDocuments kept = KeptDocuments::ask;
  // The figures each kept document was built from (figures_basis); empty
  // when it was not built in this run (read with the return).
  std::string letter_basis, statement_basis;
};

// The figures a built letter or statement states: names, numbers, amounts,
// the fee, the forms filed and the sections chosen.  Two builds with the
// same basis say the same apart from the date.
std::string figures_basis(model::Session& f);

// The letters menu (screen 3 of NYSCRN4.S94) and what it reaches; the menu
// file is NYSCRN1.S94 again afterwards.
void letters_menu(model::Session& f, Correspondence& c);

// The fee schedule (screen 12): the fees of forms 1 to 21 into the options.
void fee_schedule(model::Session& f);

// The built documents of the return, built afresh (the other states read
// first) unless the preparer's built copy is kept.  A kept copy built from
// other figures than the return's is built afresh when `c.kept` says so or
// the preparer answers yes (the kept copy may state a wrong amount; an
// edit made to it is lost only then).
void ensure_client_letter(model::Session& f, Correspondence& c);
void ensure_client_statement(model::Session& f, Correspondence& c);

}  // namespace ny94::letters
