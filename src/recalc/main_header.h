// The answers every main return keeps at the same place of the main return
// record, whichever of the three main forms lays it out: filing status,
// dependent of another return, household members, dependents, City
// resident, Yonkers resident, and the lines the State tax is computed from
// and stored in.
#pragma once
#include "ny94/fields.h"

namespace ny94::recalc::main_header {

inline constexpr fields::Field status = fields::IT201::status;
inline constexpr fields::Field dependent_of_another = fields::IT201::dependent;
inline constexpr fields::Field dependents = fields::IT201::dependents;
inline constexpr fields::Field city_resident = fields::IT201::city_resident;
inline constexpr fields::Field yonkers_resident = fields::IT201::yonkers_resident;
// The lines the worksheet for incomes over $100,000 reads and feeds (the
// resident and the nonresident return alike).
inline constexpr fields::Field agi = fields::IT201::agi_copy;
inline constexpr fields::Field taxable_income = fields::IT201::taxable_income;
inline constexpr fields::Field state_tax = fields::IT201::state_tax;

static_assert(fields::IT200::status.offset == status.offset && fields::IT203::status.offset == status.offset);
static_assert(fields::IT200::dependent.offset == dependent_of_another.offset &&
              fields::IT203::dependent.offset == dependent_of_another.offset);
static_assert(fields::IT203::dependents.offset == dependents.offset);
static_assert(fields::IT203::agi_copy.offset == agi.offset);
static_assert(fields::IT203::taxable_income.offset == taxable_income.offset);
static_assert(fields::IT203::state_tax.offset == state_tax.offset);

}  // namespace ny94::recalc::main_header
