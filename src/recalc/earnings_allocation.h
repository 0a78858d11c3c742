// What the City of New York and the City of Yonkers nonresident earnings
// tax forms (NYC-203, Y-203) compute alike, one copy per earner: the period
// of City residence in months, the wages allocated by days worked in the
// City, the net earnings from self-employment allocated by the business
// factors, the lines subject to tax, the exclusion by the total, and the
// copy's postings to the main return.
#pragma once
#include <cstdint>

#include "model/posting_area.h"
#include "ny94/fields.h"

namespace ny94::model {
struct Session;
}

namespace ny94::recalc {

struct EarningsFormFields {
  int form;
  fields::Field earner, part_year, full_year, period_start, period_end, months;
  fields::Field wages, total_days, weekends, holidays, sick_days, vacation, other_days;
  fields::Field days_worked, days_outside, days_in_city, ratio, city_wages;
  fields::Field property_all, property_city, property_ratio, payroll_all, payroll_city, payroll_ratio;
  fields::Field receipts_all, receipts_city, receipts_ratio, average, net_earnings, city_earnings;
  fields::Field wages_taxed, earnings_taxed, total, exclusion;
};

// How the average of the business factors is taken: the NYC-203 always
// counts the receipts factor, the Y-203 only the factors the business has.
enum class FactorCount { receipts_always, present_only };

// The steps up to the total subject to tax, on the form's record in the
// work area (activated by the caller).
void allocate_earnings(model::Session& forms, const EarningsFormFields& form, FactorCount count);

// The exclusion of a total: $3,000, $2,000 or $1,000 by $10,000 brackets
// (the Y-203's brackets take in their upper ends), for a part-year copy
// only for the months outside the City.
enum class Brackets { below_upper_end, up_to_upper_end };
int64_t earnings_exclusion(model::Session& forms, const EarningsFormFields& form, Brackets brackets);

// Posts copy `copy_number`'s earner code, tax and the two lines subject to
// tax where the main return and the estimate find them.
void post_earnings(model::Session& forms, const EarningsFormFields& form, const posting::EarningsPostings& where,
                   int copy_number, int64_t tax);

}  // namespace ny94::recalc
