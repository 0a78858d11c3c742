// The short resident return: standard deduction only, no worksheet over
// $100,000, five payment lines.  It shares the main return record with the
// IT-201 but lays it out in its own way.
#include "model/session.h"
#include "model/posting_area.h"
#include "recalc/arithmetic.h"
#include "recalc/fee_total.h"
#include "recalc/it201.h"
#include "recalc/record_access.h"
#include "recalc/resident_steps.h"
#include "recalc/schedules.h"

namespace ny94::recalc {
namespace {

namespace S = fields::IT200;

constexpr int kForm = S::kForm;
constexpr int kCareCreditRate = 2000;  // 20%
constexpr int kYonkersRate = 1500;     // 15%

// Lines the short form keeps in the record without showing them: the
// overpayment beside the refund, and the total tax a second time where the
// IT-201 has its New York adjusted gross income.
constexpr fields::Field kOverpayment = fields::IT201::overpayment;
constexpr fields::Field kTotalTaxAgain = fields::IT201::ny_agi;


}  // namespace

void compute_short_resident(model::Session& forms) {
  uint8_t* m = forms.screen.records.main.data();
  const char wd = forms.options.whole_dollar;
  auto v = [m](fields::Field f) { return get(m, f); };
  auto set = [m](fields::Field f, int64_t value) { put(m, f, value); };
  auto keep = [&forms, m](fields::Field f, int64_t value) { return store_unless_guarded(forms, kForm, m, f, value); };

  if (v(S::dependent) != 'Y') set(S::dependent, 'N');
  if (v(S::status) != '3') {
    set(S::spouse_household, 0);
    set(S::spouse_agi, 0);
  }

  set(S::interest_dividends, v(S::interest) + v(S::dividends));
  set(S::total_income, v(S::wages) + v(S::interest_dividends) + v(S::refunds) + v(S::unemployment));
  set(S::fed_agi, less_floor(v(S::total_income), v(S::fedadj)));
  set(S::ny_agi, v(S::fed_agi) + v(S::bond_interest) + v(S::othadd));
  set(S::sub_refunds, v(S::refunds));
  set(S::standard_deduction, standard_deduction(forms));

  if (v(S::no_dependents) == ' ' || v(S::no_dependents) == 0) set(S::no_dependents, 'N');
  if (v(S::no_dependents) == 'Y') {
    set(S::dependents, 0);
    set(S::dependent_exemption, 0);
  } else {
    set(S::dependent_exemption, dependent_exemption(forms));
  }

  set(S::deductions, v(S::standard_deduction) + v(S::dependent_exemption) + v(S::sub_refunds) + v(S::othsub));
  keep(S::taxable_income, less_floor(v(S::ny_agi), v(S::deductions)));
  set(S::state_tax, schedule_tax(forms, v(S::taxable_income), ScheduleKind::state));
  set(S::care_credit, percent_of(v(S::fed_care_credit), kCareCreditRate, wd));

  const int64_t income = v(S::spouse_agi) + v(S::fed_agi);
  const int members = v(S::spouse_household) + v(S::household);
  keep(S::household_credit, household_credit(forms, income, members));
  set(S::tax_less_care, less_floor(v(S::state_tax), v(S::care_credit)));
  set(S::net_state_tax, less_floor(v(S::tax_less_care), v(S::household_credit)));

  const bool city = v(S::city_resident) == 'Y';
  keep(S::city_tax, city ? schedule_tax(forms, v(S::taxable_income), ScheduleKind::city) : 0);
  keep(S::city_household_credit, city_household_credit(forms, income, members));
  set(S::net_city_tax, less_floor(v(S::city_tax), v(S::city_household_credit)));
  if (has_copies(forms, fields::NYC203::kForm))
    set(S::city_earnings_tax, earnings_tax_total(forms, fields::NYC203::kForm, posting::kCityEarningsTax));

  if (has_copies(forms, fields::IT214::kForm)) {
    compute_supporting(forms, fields::IT214::kForm);
    set(S::property_credit, get(forms.screen.records.work.data(), fields::IT214::credit));
  }
  const int64_t base = less_floor(v(S::net_state_tax), v(S::property_credit));
  keep(S::yonkers_surcharge, v(S::yonkers_resident) == 'Y' ? percent_of(base, kYonkersRate, wd) : 0);
  if (has_copies(forms, fields::Y203::kForm))
    set(S::yonkers_earnings_tax, earnings_tax_total(forms, fields::Y203::kForm, posting::kYonkersEarningsTax));
  set(S::city_yonkers_taxes,
      v(S::net_city_tax) + v(S::yonkers_earnings_tax) + v(S::city_earnings_tax) + v(S::yonkers_surcharge));

  set(S::gifts, round_dollars(v(S::gifts), 'Y'));
  const int64_t tax = v(S::net_state_tax) + v(S::gifts) + v(S::city_yonkers_taxes);
  set(kTotalTaxAgain, tax);
  set(S::total_tax, tax);

  compute_supporting(forms, fields::IT215::kForm);
  set(S::total_payments,
      v(S::eic) + v(S::property_credit) + v(S::state_withheld) + v(S::city_withheld) + v(S::yonkers_withheld));
  const int64_t paid = v(S::total_payments);
  const int64_t over = paid > tax ? paid - tax : 0;
  set(kOverpayment, over);
  set(S::refund, over);
  set(S::amount_owed, paid > tax ? 0 : tax - paid);
  compute_supporting(forms, fields::IT2105::kForm);

  fill_preparer_block(forms, false);
  refresh_fee_total(forms);
  copy_household_table(forms, kForm);
}

}  // namespace ny94::recalc
