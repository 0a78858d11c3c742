// The parts of next year's estimated tax worksheet (form 12) that its
// computation puts together: what it takes over from this year's return,
// and how it spreads the balance over the four installments.
#pragma once
#include <cstdint>

namespace ny94::model {
struct Session;
}

namespace ny94::recalc::next_year {

// Fills the worksheet `worksheet` from this year's return on main form
// `main_form`: income, adjustments, modifications, itemized deductions,
// dependents, the City and Yonkers answers and earnings, credits, other
// taxes and the expected withholding.
void import_this_year(model::Session& forms, uint8_t* worksheet, int main_form);

// This year's figures the required annual payment is measured against.
struct ThisYear {
  int64_t state_tax;
  int64_t city_tax;
  int64_t yonkers_tax;
  int64_t ny_agi;
  int64_t credited_to_next_year;  // the overpayment applied to next year's estimate
};
ThisYear this_year(const model::Session& forms, int main_form);

// Spreads the State, City and Yonkers balances over the four installments,
// taking `credit` off the earliest installments first.  The lines the
// preparer overrode keep their figures.
void spread_installments(model::Session& forms, uint8_t* worksheet, int64_t credit);

}  // namespace ny94::recalc::next_year
