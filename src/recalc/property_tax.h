// The two tables of the real property tax credit, by household gross
// income (cents): the share of the income that the taxes or rent must
// exceed, and the largest credit.
#pragma once
#include <cstdint>

namespace ny94::recalc {

// Basis points: 350 below $3,001.00 up to 650 below $18,001.00, 0 above.
int64_t property_tax_percentage(int64_t household_gross_income);

// The largest credit in cents: $375.00 less $17.00 for each full $1,000.00
// of income above the first when `box` is 'X' (the larger table), otherwise
// $75.00 less $2.00 for each.
int64_t property_tax_maximum(int64_t household_gross_income, char box);

}  // namespace ny94::recalc
