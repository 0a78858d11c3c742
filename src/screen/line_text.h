// What the page says about a line: its caption (the text left of it on its
// row) and whether it is computed (a "C" three columns left of it, an "O"
// once the preparer has overridden it).  For the loaded screen of `form`.
#pragma once
#include <string>

namespace ny94::screen {

struct Screen;

// "16 Add lines 1 through 15" for the field of that line: the row's text
// left of the field, without the other fields of the row, the leader dots
// and the computed mark.  Empty when the field has no text beside it.
std::string line_caption(const Screen& s, int form, int field);

// The page marks the line as computed.
bool computed_line(const Screen& s, int form, int field);

// The page the field is on; -1 when none.
int page_of_field(const Screen& s, int form, int field);

}  // namespace ny94::screen
