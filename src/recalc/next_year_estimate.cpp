// Next year's estimated tax worksheet (form 12): next year's State, City and
// Yonkers taxes projected with next year's rates, the required annual
// payment (the smaller of 90% of next year's tax and this year's tax) and
// the four installments of what withholding will not cover.
#include <algorithm>
#include <string_view>

#include "model/activate.h"
#include "model/session.h"
#include "ny94/fields.h"
#include "recalc/arithmetic.h"
#include "recalc/compute_form.h"
#include "recalc/main_header.h"
#include "recalc/next_year_estimate.h"
#include "recalc/record_access.h"
#include "recalc/schedules.h"

namespace ny94::recalc {
namespace {

namespace W = fields::IT2105;

constexpr int kForm = W::kForm;
constexpr int kNonresidentReturn = fields::IT203::kForm;

// Next year's standard deductions.
constexpr int64_t kStandardDependent = 280000;  // single, claimed by another
constexpr int64_t kStandardSingle = 660000;
constexpr int64_t kStandardJoint = 1080000;     // and qualifying widow(er)
constexpr int64_t kStandardSeparate = 540000;
constexpr int64_t kStandardHousehold = 815000;  // head of household
constexpr int64_t kPerDependent = 100000;       // $1,000.00

constexpr int kCityWageRate = 45;            // 0.45%
constexpr int kCitySelfEmployedRate = 65;    // 0.65%
constexpr int kYonkersEarningsRate = 50;     // 0.5%
constexpr int kYonkersSurchargeRate = 1500;  // 15%
constexpr int kCareCreditRate = 2000;        // 20%
constexpr int kEstimateShare = 9000;         // 90% of next year's tax
constexpr int kFarmerShare = 6667;           // 66 2/3% for farmers and fishermen
constexpr int kHighIncomeShare = 11000;      // 110% of this year's tax
constexpr std::string_view kRaisedPercent = "110%";
constexpr int64_t kHighIncome = 15000000;         // $150,000.00
constexpr int64_t kHighIncomeSeparate = 7500000;  // $75,000.00, married filing separately

struct Worksheet {
  model::Session& forms;
  uint8_t* w;
  char wd;
  char status;

  int64_t v(fields::Field f) const { return get(w, f); }
  void set(fields::Field f, int64_t value) { put(w, f, value); }
  // Writes the line unless the preparer overrode it; what it holds afterwards.
  int64_t keep(fields::Field f, int64_t value) { return store_unless_guarded(forms, kForm, w, f, value); }
  bool answered_yes(fields::Field f) const { return v(f) == 'Y'; }
};

int64_t next_year_standard_deduction(char status, bool claimed_by_another) {
  switch (status) {
    case '1': return claimed_by_another ? kStandardDependent : kStandardSingle;
    case '2':
    case '5': return kStandardJoint;
    case '3': return kStandardSeparate;
    default: return kStandardHousehold;
  }
}

// The part of a nonresident's earnings that is not taxed: the smaller the
// earnings, the larger the exclusion.
int64_t earnings_exclusion(int64_t earnings) {
  if (earnings <= 1000000) return 300000;
  if (earnings <= 2000000) return 200000;
  if (earnings <= 3000000) return 100000;
  return 0;
}

// The City household credit goes with City residence next year, which is
// this worksheet's answer, not this year's return's.
int64_t next_year_city_household_credit(Worksheet& s, int64_t income, int members) {
  return city_household_credit(s.forms, income, members, s.v(W::nyc_resident) == 'Y');
}

void income_to_taxable(Worksheet& s) {
  s.set(W::agi, s.v(W::wages) + s.v(W::business_income) + s.v(W::other_income) - s.v(W::adjustments) +
                    s.v(W::modifications));
  const bool claimed = get(s.forms.screen.records.main.data(), main_header::dependent_of_another) == 'Y';
  s.set(W::standard_deduction, next_year_standard_deduction(s.status, claimed));
  s.set(W::itemized_adjustment, itemized_adjustment(s.forms, s.v(W::agi), s.v(W::itemized)));
  s.set(W::net_itemized, less_floor(s.v(W::itemized), s.v(W::itemized_adjustment)));
  s.set(W::deduction, std::max(s.v(W::net_itemized), s.v(W::standard_deduction)));
  s.set(W::income_after_deduction, less_floor(s.v(W::agi), s.v(W::deduction)));
  s.set(W::exemption, s.v(W::dependents) * kPerDependent);
  s.set(W::taxable_income, less_floor(s.v(W::income_after_deduction), s.v(W::exemption)));
  s.set(W::state_tax, next_year_high_income_tax(s.forms, s.v(W::agi), s.v(W::taxable_income)));
}

void city_tax(Worksheet& s) {
  s.keep(W::nyc_tax, s.answered_yes(W::nyc_resident)
                         ? schedule_tax(s.forms, s.v(W::taxable_income), ScheduleKind::city_next_year)
                         : 0);
  int64_t earnings_tax = 0;
  if (s.answered_yes(W::nyc_nonresident)) {
    // The exclusion is shared between wages and self-employment earnings
    // in proportion to them; a loss has no share in it.
    const int64_t wages = s.v(W::nyc_wages);
    const int64_t self_employed = s.v(W::nyc_self_employment);
    const int64_t exclusion = earnings_exclusion(wages + self_employed);
    const int64_t wage_part = ratio_of(std::max<int64_t>(0, wages), std::max<int64_t>(0, wages) + std::max<int64_t>(0, self_employed));
    const int64_t wage_exclusion = percent_of(exclusion, wage_part, s.wd);
    earnings_tax = percent_of(less_floor(wages, wage_exclusion), kCityWageRate, s.wd) +
                   percent_of(less_floor(self_employed, exclusion - wage_exclusion), kCitySelfEmployedRate, s.wd);
  }
  s.keep(W::nyc_earnings_tax, earnings_tax);
  s.set(W::nyc_taxes, s.v(W::nyc_earnings_tax) + s.v(W::nyc_tax));
}

void credits_to_totals(Worksheet& s, int main_form) {
  const int64_t income = s.v(W::wages) - s.v(W::adjustments) + s.v(W::other_income) + s.v(W::business_income);
  const int members = s.v(W::dependents) + (s.status == '2' ? 2 : 1);
  s.keep(W::household_credit, household_credit(s.forms, income, members));
  s.keep(W::nyc_household_credit, next_year_city_household_credit(s, income, members));
  s.set(W::nyc_net_tax, less_floor(s.v(W::nyc_taxes), s.v(W::nyc_household_credit)));
  s.set(W::child_care_credit, percent_of(s.v(W::federal_child_care), kCareCreditRate, s.wd));
  s.set(W::state_credits, s.v(W::household_credit) + s.v(W::child_care_credit) + s.v(W::other_credit));
  int64_t after_credits = less_floor(s.v(W::state_tax), s.v(W::state_credits));
  if (main_form == kNonresidentReturn) after_credits = percent_of(after_credits, s.v(W::income_percentage), s.wd);
  s.set(W::state_tax_after_credits, after_credits);

  s.set(W::state_tax_total, s.v(W::state_tax_after_credits) + s.v(W::other_state_taxes));
  s.set(W::city_tax_total, s.v(W::nyc_net_tax) + s.v(W::other_city_taxes));
  s.set(W::state_tax_net, less_floor(s.v(W::state_tax_total), s.v(W::other_state_credits)));
  s.set(W::city_total, less_floor(s.v(W::city_tax_total), s.v(W::city_credits)));
  s.set(W::refundable_credits, s.v(W::property_tax_credit) + s.v(W::earned_income_credit));
  s.set(W::state_total, less_floor(s.v(W::state_tax_net), s.v(W::refundable_credits)));
}

void yonkers_tax(Worksheet& s) {
  s.keep(W::yonkers_surcharge,
         s.answered_yes(W::yonkers_resident) ? percent_of(s.v(W::state_total), kYonkersSurchargeRate, s.wd) : 0);
  int64_t earnings_tax = 0;
  if (s.answered_yes(W::yonkers_nonresident)) {
    const int64_t earnings = s.v(W::yonkers_self_employment) + s.v(W::yonkers_wages);
    earnings_tax = percent_of(less_floor(earnings, earnings_exclusion(earnings)), kYonkersEarningsRate, s.wd);
  }
  s.keep(W::yonkers_earnings_tax, earnings_tax);
  s.set(W::yonkers_total, s.v(W::yonkers_earnings_tax) + s.v(W::yonkers_surcharge));
}

struct Jurisdiction {
  fields::Field estimate, share, prior, required, withholding, balance;
};
constexpr Jurisdiction kJurisdictions[] = {
    {W::est_state, W::pct_state, W::prior_state, W::required_state, W::withholding_state, W::balance_state},
    {W::est_city, W::pct_city, W::prior_city, W::required_city, W::withholding_city, W::balance_city},
    {W::est_yonkers, W::pct_yonkers, W::prior_yonkers, W::required_yonkers, W::withholding_yonkers,
     W::balance_yonkers},
};

void required_annual_payment(Worksheet& s, const next_year::ThisYear& now) {
  s.set(W::est_state, s.v(W::state_total));
  s.set(W::est_city, s.v(W::city_total));
  s.set(W::est_yonkers, s.v(W::yonkers_total));
  const bool farmer = s.v(W::farmer) == 'X';
  for (const Jurisdiction& j : kJurisdictions)
    s.set(j.share, percent_of(s.v(j.estimate), farmer ? kFarmerShare : kEstimateShare, s.wd));

  // Over the income limit the safe harbour is 110% of this year's tax.
  // With the farmers' and fishermen's box marked the percentage is left as
  // it stands, and this year's tax is raised whenever it says 110%.
  if (!farmer) {
    const bool high = now.ny_agi > kHighIncome || (s.status == '3' && now.ny_agi > kHighIncomeSeparate);
    put_text(s.w, W::prior_percent, high ? kRaisedPercent : "100%");
  }
  const bool raised = text(s.w, W::prior_percent) == kRaisedPercent;
  s.set(W::prior_state, now.state_tax);
  s.set(W::prior_city, now.city_tax);
  s.set(W::prior_yonkers, now.yonkers_tax);
  for (const Jurisdiction& j : kJurisdictions) {
    if (raised) s.set(j.prior, percent_of(s.v(j.prior), kHighIncomeShare, s.wd));
    s.keep(j.required, std::min(s.v(j.share), s.v(j.prior)));
  }
  for (const Jurisdiction& j : kJurisdictions) s.keep(j.balance, less_floor(s.v(j.required), s.v(j.withholding)));
}

}  // namespace

void compute_next_year_estimate(model::Session& forms) {
  model::activate_form_record(forms.screen, kForm);
  const int main_form = forms.ret.copies.entries[0].form;
  Worksheet s{forms, forms.screen.records.work.data(), forms.options.whole_dollar,
              static_cast<char>(get(forms.screen.records.main.data(), main_header::status))};

  // The figures are taken over once for each X the preparer puts in the box.
  if (s.v(W::import) == 'X') {
    s.set(W::import, ' ');
    next_year::import_this_year(forms, s.w, main_form);
  }
  income_to_taxable(s);
  city_tax(s);
  credits_to_totals(s, main_form);
  yonkers_tax(s);
  const next_year::ThisYear now = next_year::this_year(forms, main_form);
  required_annual_payment(s, now);

  s.set(W::credit_applied, now.credited_to_next_year);
  next_year::spread_installments(forms, s.w, s.v(W::credit_applied));
}

}  // namespace ny94::recalc
