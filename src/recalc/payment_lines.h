// The main-return lines that the estimated tax, extension and penalty forms
// read and write.  The IT-201 and the IT-203 keep them at the same places of
// the main return record, so one set of names serves both.
#pragma once
#include "ny94/fields.h"

namespace ny94::recalc::payment_lines {

namespace L = fields::IT201;
namespace N = fields::IT203;

inline constexpr fields::Field whole_dollar_line = L::gifts;
inline constexpr fields::Field total_tax = L::total_tax;
inline constexpr fields::Field eic = L::eic;
inline constexpr fields::Field property_credit = L::property_credit;
inline constexpr fields::Field state_withheld = L::state_withheld;
inline constexpr fields::Field city_withheld = L::city_withheld;
inline constexpr fields::Field yonkers_withheld = L::yonkers_withheld;
inline constexpr fields::Field estimated_payments = L::estimated_payments;
inline constexpr fields::Field total_payments = L::total_payments;
inline constexpr fields::Field penalty = L::penalty;

static_assert(N::contributions.offset == whole_dollar_line.offset && N::total_tax.offset == total_tax.offset);
static_assert(N::eic.offset == eic.offset && N::state_withheld.offset == state_withheld.offset);
static_assert(N::city_withheld.offset == city_withheld.offset && N::yonkers_withheld.offset == yonkers_withheld.offset);
static_assert(N::estimated_payments.offset == estimated_payments.offset);
static_assert(N::total_payments.offset == total_payments.offset && N::penalty.offset == penalty.offset);

}  // namespace ny94::recalc::payment_lines
