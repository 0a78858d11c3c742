// Building the two client documents of the return in memory from the
// template sections: the instruction letter (A, B, D, then E when tax is
// due, I when form 12 is present, J) and the statement (A, K), each with
// its keywords replaced.
#pragma once
#include <string_view>

#include "letters/document.h"
#include "letters/other_states.h"

namespace ny94::model {
struct Session;
}
namespace ny94::platform {
class Drives;
}

namespace ny94::letters {

void build_client_letter(model::Session& f, const OtherStates& states, Document& letter);
void build_client_statement(model::Session& f, const OtherStates& states, Document& statement);

// The sections one after the other from line 1, each followed by one blank
// line (what load_section counts).
void load_sections(platform::Drives& drives, Document& d, std::string_view letters);

}  // namespace ny94::letters
