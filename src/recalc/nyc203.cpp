// The NYC-203 City of New York nonresident earnings tax of one earner: the
// exclusion is shared between wages and net earnings from self-employment
// in proportion, and each is taxed at its own rate.
#include "model/activate.h"
#include "model/session.h"
#include "model/posting_area.h"
#include "recalc/arithmetic.h"
#include "recalc/compute_form.h"
#include "recalc/earnings_allocation.h"
#include "recalc/record_access.h"

namespace ny94::recalc {
namespace {

namespace N = fields::NYC203;

// Rates are in hundredths of a percent, where 10000 is the whole: 45 on $10,000.00 of taxable
// wages gives $45.00.
constexpr int kWageRate = 45;       // 0.45%
constexpr int kEarningsRate = 65;   // 0.65%

// The entries are matched by position to the members of EarningsFormFields, so two fields swapped
// here would still compile and send amounts to the wrong lines.
constexpr EarningsFormFields kFields = {
    N::kForm,        N::earner,         N::part_year,      N::full_year,     N::period_start,   N::period_end,
    N::months,       N::wages,          N::total_days,     N::weekends,      N::holidays,       N::sick_days,
    N::vacation,     N::other_days,     N::days_worked,    N::days_outside,  N::days_in_city,   N::ratio,
    N::city_wages,   N::property_all,   N::property_city,  N::property_ratio, N::payroll_all,   N::payroll_city,
    N::payroll_ratio, N::receipts_all,  N::receipts_city,  N::receipts_ratio, N::average,      N::net_earnings,
    N::city_earnings, N::wages_taxed,   N::earnings_taxed, N::total,         N::exclusion,
};

}  // namespace

// Activation comes first because the work area must hold this form's record before it is read. The
// shared allocation then runs before the exclusion is figured and split, and posting comes last
// because it needs the finished tax.
void compute_nyc203(model::Session& forms, int copy_number) {
  model::activate_form_record(forms.screen, N::kForm);
  uint8_t* u = forms.screen.records.work.data();
  const char wd = forms.options.whole_dollar;
  allocate_earnings(forms, kFields, FactorCount::receipts_always);

  const int64_t exclusion = earnings_exclusion(forms, kFields, Brackets::below_upper_end);
  put(u, N::exclusion, exclusion);
  const int64_t wages = get(u, N::wages_taxed);
  // With wages of $30,000 in a total of $40,000, the ratio is 7500 and an exclusion of $3,000
  // gives wages $2,250.
  const int64_t wage_share = percent_of(exclusion, ratio_of(wages, get(u, N::total)), wd);
  put(u, N::wage_exclusion, wage_share);
  put(u, N::taxable_wages, less_floor(wages, wage_share));
  put(u, N::wage_tax, percent_of(get(u, N::taxable_wages), kWageRate, wd));

  // Earnings take the remainder, $750 in that example, rather than a second percentage, so
  // rounding can't make the two shares differ from the whole exclusion.
  put(u, N::earnings_exclusion, exclusion - wage_share);
  put(u, N::taxable_earnings, less_floor(get(u, N::earnings_taxed), get(u, N::earnings_exclusion)));
  put(u, N::earnings_tax, percent_of(get(u, N::taxable_earnings), kEarningsRate, wd));

  // Adds the stored line amounts, so the total agrees with the two taxes shown on the form.
  put(u, N::tax, get(u, N::wage_tax) + get(u, N::earnings_tax));
  post_earnings(forms, kFields, posting::kCityEarnings, copy_number, get(u, N::tax));
}

}  // namespace ny94::recalc
