// The lines from the itemized deduction to the taxable income, which the
// resident and the nonresident return lay out at the same places.  Each
// return names them with its own fields, so that every guard is the flag
// of its own line.
#pragma once
#include <cstdint>

#include "ny94/fields.h"

namespace ny94::model {
struct Session;
}

namespace ny94::recalc {

struct DeductionLines {
  fields::Field fed_itemized, itemized_income_taxes, itemized_less_taxes, itemized_additions, itemized_before_adj,
      itemized_adj, ny_itemized, agi_copy, itemize, deduction, standard_box, itemized_box, agi_less_deduction,
      dependent_exemption, taxable_income;
};

// The lines of one main return's layout.
#define NY94_DEDUCTION_LINES(L)                                                                               \
  DeductionLines {                                                                                           \
    L::fed_itemized, L::itemized_income_taxes, L::itemized_less_taxes, L::itemized_additions,                \
        L::itemized_before_adj, L::itemized_adj, L::ny_itemized, L::agi_copy, L::itemize, L::deduction,      \
        L::standard_box, L::itemized_box, L::agi_less_deduction, L::dependent_exemption, L::taxable_income \
  }

// Computes the itemized deduction limitation worksheet, the New York
// itemized deduction with its adjustment on `agi`, the deduction (standard
// or itemized, unless the line is guarded), the dependent exemption and
// the taxable income (unless guarded) of main form `form`.
void deductions_to_taxable_income(model::Session& forms, int form, const DeductionLines& l, int64_t agi);

}  // namespace ny94::recalc
