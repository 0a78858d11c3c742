// The IT-201, computed from the federal income lines to the refund or the
// balance due, in the order the form is filled in: each supporting form is
// computed at the point where the return needs its figure.
#include <algorithm>

#include "model/session.h"
#include "model/posting_area.h"
#include "recalc/arithmetic.h"
#include "recalc/compute_form.h"
#include "recalc/deduction_steps.h"
#include "recalc/fee_total.h"
#include "recalc/it201.h"
#include "recalc/record_access.h"
#include "recalc/resident_steps.h"
#include "recalc/schedules.h"
#include "recalc/see_statement.h"

namespace ny94::recalc {
namespace {

namespace L = fields::IT201;

constexpr int kForm = L::kForm;
constexpr int64_t kPensionCap = 2000000;        // $20,000.00
constexpr int64_t kWorksheetFloor = 10000000;   // $100,000.00
constexpr int64_t kCityTaxMinimum = 2500;       // $25.00
constexpr int kCareCreditRate = 2000;           // 20%
constexpr int kYonkersRate = 1500;              // 15%

constexpr fields::Field kIncomeLines[] = {L::wages,    L::interest,  L::dividends, L::refunds,      L::alimony,
                                          L::business, L::capgain,   L::othgains,  L::ira,          L::pensions,
                                          L::rents,    L::farm,      L::unemployment, L::socsec};

const DescribedLine kDescribed[] = {
    {L::othincdesc, L::othinc, "othincdesc", false},
    {L::rs_fedadjdesc, L::fedadj, "rs_fedadjdesc", true},
    {L::rs_othadddesc, L::othadd, "rs_othadddesc", true},
    {L::rs_othsubdesc, L::othsub, "rs_othsubdesc", true},
};

// The 59 1/2 test of the pension and annuity exclusion.
bool past_fifty_nine_and_a_half(const uint8_t* m, fields::Field birth_date) {
  const Age age = age_in_tax_year(text(m, birth_date));
  return age.years > 59 || (age.years == 59 && age.birth_month <= 6);
}

struct Return {
  model::Session& forms;
  uint8_t* m;
  char wd;

  int64_t v(fields::Field f) const { return get(m, f); }
  void set(fields::Field f, int64_t value) { put(m, f, value); }
  // Writes the line unless it is guarded; what the line holds afterwards.
  int64_t keep(fields::Field f, int64_t value) { return store_unless_guarded(forms, kForm, m, f, value); }
};

void income_to_agi(Return& r) {
  int64_t total = r.v(L::othinc);
  for (const fields::Field f : kIncomeLines) total += r.v(f);
  r.set(L::total_income, total);
  r.set(L::fed_agi, less_floor(total, r.v(L::fedadj)));
  r.set(L::income_additions, r.v(L::fed_agi) + r.v(L::bond_interest) + r.v(L::ret_414h) + r.v(L::othadd));

  r.keep(L::sub_refunds, r.v(L::refunds));
  r.set(L::sub_socsec, r.v(L::socsec));
  const int64_t own = past_fifty_nine_and_a_half(r.m, L::ybirth) ? std::min(r.v(L::pension_excl), kPensionCap) : 0;
  if (own == kPensionCap) note_rule("limited to the exclusion's $20,000.00");
  r.keep(L::pension_excl, own);
  const bool joint = r.v(L::status) == '2';
  const int64_t spouse =
      joint && past_fifty_nine_and_a_half(r.m, L::sbirth) ? std::min(r.v(L::spouse_excl), kPensionCap) : 0;
  if (spouse == kPensionCap) note_rule("limited to the exclusion's $20,000.00");
  r.keep(L::spouse_excl, spouse);
  r.set(L::total_excl, r.v(L::pension_excl) + r.v(L::spouse_excl));
  r.set(L::subtractions, r.v(L::sub_refunds) + r.v(L::gov_pensions) + r.v(L::sub_socsec) + r.v(L::us_interest) +
                             r.v(L::pension_excl) + r.v(L::spouse_excl) + r.v(L::othsub));
  r.set(L::ny_agi, less_floor(r.v(L::income_additions), r.v(L::subtractions)));
}

void deductions_to_taxable_income(Return& r) {
  if (r.v(L::status) != '3') {
    r.set(L::spouse_agi, 0);
    r.set(L::spouse_household, 0);
  }
  recalc::deductions_to_taxable_income(r.forms, kForm, NY94_DEDUCTION_LINES(L), r.v(L::ny_agi));
}

void state_tax(Return& r) {
  keep_tax_worksheet(r.forms, r.v(L::agi_copy));
  if (r.v(L::agi_copy) <= kWorksheetFloor) {
    r.set(L::state_tax, schedule_tax(r.forms, r.v(L::taxable_income), ScheduleKind::state));
  } else {
    high_income_tax(r.forms);
  }
  const int64_t income = r.v(L::spouse_agi) + r.v(L::fed_agi);
  const int members = r.v(L::spouse_household) + r.v(L::household);
  r.keep(L::household_credit, household_credit(r.forms, income, members));

  // The care credit comes from a typed line alone; it is final before the
  // attachment, whose forms below read it.
  r.set(L::care_credit, percent_of(r.v(L::fed_care_credit), kCareCreditRate, r.wd));
  if (has_copies(r.forms, fields::IT214::kForm)) {
    compute_supporting(r.forms, fields::IT214::kForm);
    r.set(L::property_credit, get(r.forms.screen.records.work.data(), fields::IT214::credit));
  }
  compute_supporting(r.forms, fields::IT201ATT::kForm);
  r.set(L::total_credits, r.v(L::other_credits) + r.v(L::household_credit) + r.v(L::care_credit));
  // The attachment's lump-sum lines take the credits in excess of the tax
  // from the credit total, which needs the attachment's own credits first:
  // it is computed once more with the finished total, so that its taxes and
  // the net State tax agree after one recalculation.  Its credits do not
  // depend on the total, so the total stands.
  if (has_copies(r.forms, fields::IT201ATT::kForm)) compute_supporting(r.forms, fields::IT201ATT::kForm);
  r.set(L::tax_less_credits, less_floor(r.v(L::state_tax), r.v(L::total_credits)));
  r.set(L::net_state_tax, r.v(L::tax_less_credits) + r.v(L::other_taxes));
}

void city_and_yonkers(Return& r) {
  const bool city = r.v(L::city_resident) == 'Y' && r.v(L::taxable_income) >= kCityTaxMinimum;
  r.keep(L::city_tax, city ? schedule_tax(r.forms, r.v(L::taxable_income), ScheduleKind::city) : 0);
  const int64_t income = r.v(L::spouse_agi) + r.v(L::fed_agi);
  const int members = r.v(L::spouse_household) + r.v(L::household);
  r.keep(L::city_credits, r.v(L::other_city_credits) + city_household_credit(r.forms, income, members));
  r.set(L::net_city_tax, less_floor(r.v(L::city_tax), r.v(L::city_credits)));
  if (has_copies(r.forms, fields::NYC203::kForm))
    r.set(L::city_earnings_tax, earnings_tax_total(r.forms, fields::NYC203::kForm, posting::kCityEarningsTax));

  // The surcharge is on the State tax that is left once the refundable
  // credits have been taken.
  const int64_t base = less_floor(less_floor(r.v(L::net_state_tax), r.v(L::property_credit)), r.v(L::eic));
  r.keep(L::yonkers_surcharge, r.v(L::yonkers_resident) == 'Y' ? percent_of(base, kYonkersRate, r.wd) : 0);
  if (has_copies(r.forms, fields::Y203::kForm))
    r.set(L::yonkers_earnings_tax, earnings_tax_total(r.forms, fields::Y203::kForm, posting::kYonkersEarningsTax));
  compute_supporting(r.forms, fields::IT3601::kForm);

  r.set(L::city_yonkers_taxes, r.v(L::net_city_tax) + r.v(L::city_earnings_tax) + r.v(L::other_city_taxes) +
                                   r.v(L::yonkers_earnings_tax) + r.v(L::yonkers_partyear) +
                                   r.v(L::yonkers_surcharge));
  r.set(L::gifts, round_dollars(r.v(L::gifts), 'Y'));
  r.set(L::total_tax, r.v(L::city_yonkers_taxes) + r.v(L::gifts) + r.v(L::net_state_tax));
}

void payments_to_result(Return& r) {
  compute_supporting(r.forms, fields::IT215::kForm);
  compute_supporting(r.forms, fields::IT370::kForm);
  compute_supporting(r.forms, fields::ESTPAY::kForm);
  r.set(L::total_payments, r.v(L::eic) + r.v(L::property_credit) + r.v(L::state_withheld) + r.v(L::city_withheld) +
                               r.v(L::yonkers_withheld) + r.v(L::estimated_payments));
  const int64_t tax = r.v(L::total_tax);
  const int64_t paid = r.v(L::total_payments);
  if (paid <= tax) {
    r.set(L::overpayment, 0);
    r.set(L::refund, 0);
    r.set(L::applied_to_estimate, 0);
    r.set(L::amount_owed, tax - paid);
  } else {
    r.set(L::overpayment, paid - tax);
    r.set(L::applied_to_estimate, std::min(r.v(L::applied_to_estimate), r.v(L::overpayment)));
    r.set(L::refund, r.v(L::overpayment) - r.v(L::applied_to_estimate));
    r.set(L::amount_owed, 0);
  }

  compute_supporting(r.forms, fields::IT21059::kForm);
  const int64_t penalty = r.v(L::penalty);
  if (penalty > 0) {
    r.set(L::penalty_box, 'X');
    if (r.v(L::amount_owed) <= 0) {
      if (r.v(L::refund) <= penalty) {
        r.set(L::amount_owed, penalty - r.v(L::refund));
        r.set(L::refund, 0);
      } else {
        r.set(L::refund, r.v(L::refund) - penalty);
      }
    } else {
      r.set(L::amount_owed, r.v(L::amount_owed) + penalty);
    }
  } else {
    r.set(L::penalty_box, ' ');
  }
  compute_supporting(r.forms, fields::IT2105::kForm);
}

}  // namespace

void compute_it201(model::Session& forms) {
  Return r{forms, forms.screen.records.main.data(), forms.options.whole_dollar};
  for (const DescribedLine& line : kDescribed) see_statement_rule(forms, kForm, line);
  if (r.v(L::dependent) != 'Y') r.set(L::dependent, 'N');

  income_to_agi(r);
  deductions_to_taxable_income(r);
  state_tax(r);
  city_and_yonkers(r);
  payments_to_result(r);

  fill_preparer_block(forms, true);
  refresh_fee_total(forms);
  copy_household_table(forms, kForm);
}

}  // namespace ny94::recalc
