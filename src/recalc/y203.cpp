// The Y-203 City of Yonkers nonresident earnings tax of one earner: one
// rate on the wages and net earnings together, after the exclusion.
#include "model/activate.h"
#include "model/session.h"
#include "model/posting_area.h"
#include "recalc/arithmetic.h"
#include "recalc/compute_form.h"
#include "recalc/earnings_allocation.h"
#include "recalc/record_access.h"

namespace ny94::recalc {
namespace {

namespace Y = fields::Y203;

// In hundredths of a percent, so 50 on a taxable amount of 20,000 gives a tax of 100.
constexpr int kRate = 50;  // 0.5%

// Tells the shared earnings routines which Y-203 field plays each part. The entries are positional
// and must keep the order of EarningsFormFields. The taxable and tax fields are not among them, so
// compute_y203 fills those two itself.
constexpr EarningsFormFields kFields = {
    Y::kForm,        Y::earner,         Y::part_year,      Y::full_year,     Y::period_start,   Y::period_end,
    Y::months,       Y::wages,          Y::total_days,     Y::weekends,      Y::holidays,       Y::sick_days,
    Y::vacation,     Y::other_days,     Y::days_worked,    Y::days_outside,  Y::days_in_city,   Y::ratio,
    Y::city_wages,   Y::property_all,   Y::property_city,  Y::property_ratio, Y::payroll_all,   Y::payroll_city,
    Y::payroll_ratio, Y::receipts_all,  Y::receipts_city,  Y::receipts_ratio, Y::average,      Y::net_earnings,
    Y::city_earnings, Y::wages_taxed,   Y::earnings_taxed, Y::total,         Y::exclusion,
};

}  // namespace

// The form's record must be activated before anything is read or written through u. The steps
// after that depend on each other: the allocation comes before the total is used, the exclusion
// before the taxable amount, and that before the tax.
void compute_y203(model::Session& forms, int copy_number) {
  model::activate_form_record(forms.screen, Y::kForm);
  uint8_t* u = forms.screen.records.work.data();
  allocate_earnings(forms, kFields, FactorCount::present_only);

  const int64_t exclusion = earnings_exclusion(forms, kFields, Brackets::up_to_upper_end);
  put(u, Y::exclusion, exclusion);
  put(u, Y::taxable, less_floor(get(u, Y::total), exclusion));
  put(u, Y::tax, percent_of(get(u, Y::taxable), kRate, forms.options.whole_dollar));
  // The tax is read back from the record, so the posted amount is the one stored on the form.
  post_earnings(forms, kFields, posting::kYonkersEarnings, copy_number, get(u, Y::tax));
}

}  // namespace ny94::recalc
