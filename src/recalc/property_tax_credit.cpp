// The real property tax credit for homeowners and renters (form 10): the
// part of the property taxes (or of the rent taken as tax) above a share of
// the household gross income, at 50% (25% for a cooperative or mobile
// home), up to a maximum that falls with the income.  No credit above
// $18,000.00 of household gross income.
#include <algorithm>
#include <initializer_list>

#include "model/activate.h"
#include "model/session.h"
#include "recalc/arithmetic.h"
#include "recalc/compute_form.h"
#include "recalc/credit_steps.h"
#include "recalc/household_table.h"
#include "recalc/main_header.h"
#include "recalc/property_tax.h"
#include "recalc/record_access.h"

namespace ny94::recalc {
namespace {

namespace P = fields::IT214;
namespace L = fields::IT201;
namespace S = fields::IT200;

constexpr int kForm = P::kForm;
constexpr int64_t kIncomeLimit = 1800000;     // $18,000.00
constexpr int64_t kRentTaxLimit = 135000;     // $1,350.00
constexpr int64_t kMaxRentReduction = 5000;   // 50%
constexpr int kRentTaxRate = 2500;            // 25% of the adjusted rent
constexpr int kCoopRate = 2500;               // 25%
constexpr int kCreditRate = 5000;             // 50%

struct Income {
  fields::Field fed_agi;
  fields::Field additions[3];
  int addition_count;
};
// The IT-201 (and the IT-203, which shares these places) and the short
// return.
constexpr Income kFullReturn = {L::fed_agi, {L::bond_interest, L::ret_414h, L::othadd}, 3};
constexpr Income kShortReturn = {S::fed_agi, {S::bond_interest, S::othadd}, 2};

// The credit line: the computed credit, or the preparer's figure when it
// is smaller.
void set_credit(model::Session& forms, uint8_t* u, int64_t computed) {
  const int64_t credit = guarded(forms, kForm, P::credit) ? std::min(get(u, P::credit), computed) : computed;
  put(u, P::credit, credit);
}

void clear_from(model::Session& forms, uint8_t* u, std::initializer_list<fields::Field> lines) {
  for (const fields::Field f : lines) put(u, f, 0);
  set_credit(forms, u, 0);
}

}  // namespace

int64_t property_tax_percentage(int64_t income) {
  struct Step {
    int64_t below;
    int64_t rate;
  };
  static constexpr Step kSteps[] = {{300100, 350},  {500100, 400},  {700100, 450},  {900100, 500},
                                    {1100100, 550}, {1400100, 600}, {1800100, 650}};
  for (const Step& s : kSteps)
    if (income < s.below) return s.rate;
  return 0;
}

int64_t property_tax_maximum(int64_t income, char box) {
  const int64_t thousands = (income > 0 ? income - 1 : income) / 100000;
  const int64_t maximum = box == 'X' ? 37500 - thousands * 1700 : 7500 - thousands * 200;
  return round_dollars(maximum, 'Y');  // whole dollars whatever the setting
}

void compute_property_tax_credit(model::Session& forms) {
  model::activate_form_record(forms.screen, kForm);
  uint8_t* u = forms.screen.records.work.data();
  const uint8_t* m = forms.screen.records.main.data();
  const char wd = forms.options.whole_dollar;
  auto v = [u](fields::Field f) { return get(u, f); };
  auto set = [u](fields::Field f, int64_t value) { put(u, f, value); };
  auto keep = [&forms, u](fields::Field f, int64_t value) { return store_unless_guarded(forms, kForm, u, f, value); };

  keep_household_table_from_credit(forms);
  const bool dependent = get(m, main_header::dependent_of_another) == 'Y';
  set(P::dependent_yes, dependent ? 'X' : ' ');
  set(P::dependent_no, dependent ? ' ' : 'X');

  // Not a full-year resident, not six months in the residence, a residence
  // exempt from tax, or someone else's dependent: no credit.
  if (v(P::resident_no) == 'X' || v(P::occupied_no) == 'X' || v(P::exempt_yes) == 'X' || v(P::dependent_yes) == 'X') {
    keep(P::taxes_rent, 0);
    clear_from(forms, u, {P::hgi_copy, P::hgi_pct, P::hgi_part, P::excess_tax, P::credit_part, P::max_credit,
                          P::lesser});
    return;
  }

  set(P::total_tax, v(P::coop_tax) + v(P::property_tax) + v(P::assessments));
  const bool coop = v(P::coop_tax) != 0;
  set(P::rate_25, coop ? 'X' : ' ');
  set(P::rate_50, coop ? ' ' : 'X');

  set(P::rent_pct, std::min(v(P::rent_pct), kMaxRentReduction));
  set(P::rent_reduction, percent_of(v(P::rent_paid), v(P::rent_pct), wd));
  set(P::adjusted_rent, v(P::rent_paid) - v(P::rent_reduction));
  const int64_t rent_tax = percent_of(v(P::adjusted_rent), kRentTaxRate, wd);
  set(P::rent_tax, rent_tax > kRentTaxLimit ? 0 : rent_tax);

  const Income& income = main_form_of(forms) == S::kForm ? kShortReturn : kFullReturn;
  keep(P::fed_agi, get(m, income.fed_agi));
  int64_t additions = 0;
  for (int i = 0; i < income.addition_count; ++i) additions += get(m, income.additions[i]);
  keep(P::ny_additions, additions);
  set(P::hgi, v(P::fed_agi) + v(P::ny_additions) + v(P::socsec) + v(P::pensions) + v(P::assistance) +
                  v(P::others_income) + v(P::other_income));
  set(P::hgi_copy, v(P::hgi));
  keep(P::taxes_rent, v(P::total_tax) + v(P::rent_tax));

  const int64_t hgi = v(P::hgi_copy);
  if (hgi > kIncomeLimit) {
    clear_from(forms, u, {P::hgi_pct, P::hgi_part, P::excess_tax, P::credit_part, P::max_credit, P::lesser});
    return;
  }
  set(P::hgi_pct, hgi > 0 ? property_tax_percentage(hgi) : 0);
  set(P::hgi_part, hgi > 0 ? percent_of(hgi, v(P::hgi_pct), wd) : 0);
  set(P::excess_tax, less_floor(v(P::taxes_rent), v(P::hgi_part)));
  set(P::credit_part, percent_of(v(P::excess_tax), v(P::rate_25) == 'X' ? kCoopRate : kCreditRate, wd));
  set(P::max_credit, property_tax_maximum(hgi, static_cast<char>(v(P::age_65))));
  set(P::lesser, std::min(v(P::credit_part), v(P::max_credit)));
  set_credit(forms, u, v(P::lesser));
}

}  // namespace ny94::recalc
