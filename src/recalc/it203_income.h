// The two income columns of the IT-203, Federal and New York State, from
// the income lines to the New York adjusted gross income of each column.
#pragma once

namespace ny94::model {
struct Session;
}

namespace ny94::recalc {

// Totals, adjusted gross incomes, additions, the subtractions taken over
// from the income lines, the pension and annuity exclusions and the New
// York adjusted gross income, in both columns.
void it203_income_columns(model::Session& forms);

}  // namespace ny94::recalc
