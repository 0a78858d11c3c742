// The statement form's computation: the sum of its lines, posted into the
// line the statement is attached to.
#pragma once

namespace ny94::model {
struct Session;
}

namespace ny94::recalc {

// Computes the statement at `copy_index`: sums its 45 amounts into its
// total and, unless every line is blank, stores the total (in whole dollars
// when the setting asks for them, exact when the parent is itself a
// statement) into the parent copy's line.  The statement is the current form
// and loaded copy again afterwards.
void post_statement(model::Session& forms, int copy_index);

}  // namespace ny94::recalc
