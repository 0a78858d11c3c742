// Description fields beside an amount line: while a statement carries the
// line, its description says so; once the statement is gone, the words go
// too.
#pragma once

#include "ny94/fields.h"

namespace ny94::model {
struct Session;
}

namespace ny94::recalc {

// A main-return line with a description beside its amount.
struct DescribedLine {
  fields::Field description;
  fields::Field amount;  // its flag byte says whether a statement is attached
  const char* member;    // the description's member name, for the size check
  bool cleared;          // "See ..." is blanked again once no statement is attached
};

// While a statement is attached the description says "See Statement" (or
// "See Stmt" where that does not fit); afterwards a cleared description is
// blanked.  A description not held at its full width, or one too narrow
// even for "See Stmt", stops the program.
void see_statement_rule(model::Session& forms, int form, const DescribedLine& line);

}  // namespace ny94::recalc
