// The amended resident return (IT-201-X, form 6).  Every line has the amount
// as first reported (column A), the correct amount (column C) and the net
// change between them (column B = C - A).  The preparer types the columns or
// has one of them filled from the IT-201 or IT-200 in memory; the form then
// totals both columns the same way and works out the refund or the amount
// owed on the corrected return.
#include <cstdint>

#include "model/activate.h"
#include "model/session.h"
#include "recalc/amended_return.h"
#include "recalc/arithmetic.h"
#include "recalc/compute_form.h"
#include "recalc/record_access.h"
#include "recalc/resident_steps.h"

namespace ny94::recalc {
namespace {

namespace X = fields::IT201X;
namespace L = fields::IT201;
namespace S = fields::IT200;

constexpr int kForm = X::kForm;
constexpr int64_t kExemptionPerDependent = 100000;  // $1,000.00

// One line of the form in its three columns.  Line 25 (voluntary
// contributions) cannot change: it has no net change, and its correct
// amount repeats the amount reported.
struct Line {
  fields::Field a, b, c;
};
using Column = fields::Field Line::*;
constexpr fields::Field kNoChange{-1, -1, 0, 0};

constexpr Line kFedAgi{X::a_fedagi, X::b_fedagi, X::c_fedagi};
constexpr Line kModifications{X::a_mods, X::b_mods, X::c_mods};
constexpr Line kNyAgi{X::a_nyagi, X::b_nyagi, X::c_nyagi};
constexpr Line kDeduction{X::a_deduction, X::b_deduction, X::c_deduction};
constexpr Line kBalance{X::a_balance, X::b_balance, X::c_balance};
constexpr Line kDependents{X::a_dependents, X::b_dependents, X::c_dependents};
constexpr Line kTaxable{X::a_taxable, X::b_taxable, X::c_taxable};
constexpr Line kStateTax{X::a_state_tax, X::b_state_tax, X::c_state_tax};
constexpr Line kCareCredit{X::a_care_credit, X::b_care_credit, X::c_care_credit};
constexpr Line kLessCare{X::a_less_care, X::b_less_care, X::c_less_care};
constexpr Line kHouseholdCredit{X::a_household_credit, X::b_household_credit, X::c_household_credit};
constexpr Line kLessHousehold{X::a_less_household, X::b_less_household, X::c_less_household};
constexpr Line kOtherCredits{X::a_other_credits, X::b_other_credits, X::c_other_credits};
constexpr Line kLessCredits{X::a_less_credits, X::b_less_credits, X::c_less_credits};
constexpr Line kOtherTaxes{X::a_other_taxes, X::b_other_taxes, X::c_other_taxes};
constexpr Line kNetStateTax{X::a_net_state_tax, X::b_net_state_tax, X::c_net_state_tax};
constexpr Line kCityTax{X::a_city_tax, X::b_city_tax, X::c_city_tax};
constexpr Line kCityCredits{X::a_city_credits, X::b_city_credits, X::c_city_credits};
constexpr Line kNetCityTax{X::a_net_city_tax, X::b_net_city_tax, X::c_net_city_tax};
constexpr Line kCityEarningsTax{X::a_nyc_earnings_tax, X::b_nyc_earnings_tax, X::c_nyc_earnings_tax};
constexpr Line kOtherCityTaxes{X::a_other_city_taxes, X::b_other_city_taxes, X::c_other_city_taxes};
constexpr Line kYonkersSurcharge{X::a_yonkers_surcharge, X::b_yonkers_surcharge, X::c_yonkers_surcharge};
constexpr Line kYonkersEarningsTax{X::a_yonkers_earnings_tax, X::b_yonkers_earnings_tax, X::c_yonkers_earnings_tax};
constexpr Line kYonkersPartYear{X::a_yonkers_partyear, X::b_yonkers_partyear, X::c_yonkers_partyear};
constexpr Line kContributions{X::a_contributions, kNoChange, X::c_contributions};
constexpr Line kTotalTax{X::a_total_tax, X::b_total_tax, X::c_total_tax};
constexpr Line kEic{X::a_eic, X::b_eic, X::c_eic};
constexpr Line kPropertyCredit{X::a_rpt_credit, X::b_rpt_credit, X::c_rpt_credit};
constexpr Line kStateWithheld{X::a_state_withheld, X::b_state_withheld, X::c_state_withheld};
constexpr Line kCityWithheld{X::a_city_withheld, X::b_city_withheld, X::c_city_withheld};
constexpr Line kYonkersWithheld{X::a_yonkers_withheld, X::b_yonkers_withheld, X::c_yonkers_withheld};
constexpr Line kEstimated{X::a_estimated, X::b_estimated, X::c_estimated};

// Every line with a net change: all but line 25.
constexpr Line kChanged[] = {
    kFedAgi, kModifications, kNyAgi, kDeduction, kBalance, kDependents, kTaxable, kStateTax, kCareCredit,
    kLessCare, kHouseholdCredit, kLessHousehold, kOtherCredits, kLessCredits, kOtherTaxes, kNetStateTax,
    kCityTax, kCityCredits, kNetCityTax, kCityEarningsTax, kOtherCityTaxes, kYonkersSurcharge,
    kYonkersEarningsTax, kYonkersPartYear, kTotalTax, kEic, kPropertyCredit, kStateWithheld, kCityWithheld,
    kYonkersWithheld, kEstimated,
};
constexpr Line kPayments[] = {kEic, kPropertyCredit, kStateWithheld, kCityWithheld, kYonkersWithheld, kEstimated};

// Where a filled line comes from on each resident return.  A line the short
// return does not have is entered there and never filled.
constexpr fields::Field kEntered{-1, -1, 0, 0};
struct Source {
  Line line;
  fields::Field it201, it200;
};
const Source kSources[] = {
    {kFedAgi, L::fed_agi, S::fed_agi},
    {kDeduction, L::deduction, S::standard_deduction},
    {kDependents, L::dependents, S::dependents},
    {kStateTax, L::state_tax, S::state_tax},
    {kCareCredit, L::care_credit, S::care_credit},
    {kHouseholdCredit, L::household_credit, S::household_credit},
    {kOtherCredits, L::other_credits, kEntered},
    {kOtherTaxes, L::other_taxes, kEntered},
    {kCityTax, L::city_tax, S::city_tax},
    {kCityCredits, L::city_credits, S::city_household_credit},
    {kCityEarningsTax, L::city_earnings_tax, S::city_earnings_tax},
    {kOtherCityTaxes, L::other_city_taxes, kEntered},
    {kYonkersSurcharge, L::yonkers_surcharge, S::yonkers_surcharge},
    {kYonkersEarningsTax, L::yonkers_earnings_tax, S::yonkers_earnings_tax},
    {kYonkersPartYear, L::yonkers_partyear, kEntered},
    // Column C of line 25 follows column A whatever is filled into it.
    {kContributions, L::gifts, S::gifts},
};
const Source kPaymentSources[] = {
    {kEic, L::eic, S::eic},
    {kPropertyCredit, L::property_credit, S::property_credit},
    {kStateWithheld, L::state_withheld, S::state_withheld},
    {kCityWithheld, L::city_withheld, S::city_withheld},
    {kYonkersWithheld, L::yonkers_withheld, S::yonkers_withheld},
    {kEstimated, L::estimated_payments, kEntered},
};

// The header copied from the main return's identification.  Both resident
// returns keep it at the same place.
struct Copied {
  fields::Field to, from;
};
constexpr Copied kHeaderTexts[] = {
    {X::yname, L::yname}, {X::lname, L::lname},   {X::yssn, L::yssn}, {X::sname, L::sname}, {X::slname, L::slname},
    {X::sssn, L::sssn},   {X::city, L::city},     {X::addr, L::addr}, {X::state, L::state}, {X::zip, L::zip},
};
constexpr Copied kHeaderAnswers[] = {
    {X::status, L::status}, {X::dependent, L::dependent}, {X::itemize, L::itemize}, {X::household, L::household}};

constexpr bool header_fits() {
  for (const Copied& c : kHeaderTexts)
    if (c.to.width < c.from.width || c.to.type != 'A') return false;
  for (const Copied& c : kHeaderAnswers)
    if (c.to.type != c.from.type) return false;
  return true;
}
static_assert(header_fits(), "the amended return's header holds the main return's identification");
static_assert(S::yname.offset == L::yname.offset && S::zip.offset == L::zip.offset &&
              S::status.offset == L::status.offset && S::household.offset == L::household.offset);
static_assert(S::amount_owed.offset == L::amount_owed.offset && S::refund.offset == L::refund.offset);

uint8_t* work(model::Session& forms) { return forms.screen.records.work.data(); }
const uint8_t* main_record(model::Session& forms) { return forms.screen.records.main.data(); }
bool on_short_return(const model::Session& forms) { return forms.ret.copies.entries[0].form == S::kForm; }

void fill_header(model::Session& forms) {
  uint8_t* u = work(forms);
  const uint8_t* m = main_record(forms);
  put(u, X::fill_header, ' ');
  for (const Copied& c : kHeaderTexts) put_text(u, c.to, text(m, c.from));
  for (const Copied& c : kHeaderAnswers) put(u, c.to, get(m, c.from));
}

// The figures of the return in memory into one column.  A line that
// carries a statement keeps the statement's total.
void fill_column(model::Session& forms, Column column, fields::Field box) {
  model::activate_form_record(forms.screen, kForm);
  put(work(forms), box, ' ');
  const uint8_t* m = main_record(forms);
  const bool short_return = on_short_return(forms);
  auto fill = [&forms](fields::Field f, int64_t value) { store_unless_guarded(forms, kForm, work(forms), f, value); };
  auto fill_from = [&](const Source& s) {
    const fields::Field from = short_return ? s.it200 : s.it201;
    if (from.index >= 0) fill(s.line.*column, get(m, from));
  };

  for (const Source& s : kSources) fill_from(s);
  if (short_return) {
    fill(kModifications.*column,
         get(m, S::bond_interest) + get(m, S::othadd) - get(m, S::othsub) - get(m, S::sub_refunds));
    // The short return has the standard deduction only.
    put(work(forms), X::std_box, 'X');
    put(work(forms), X::itm_box, ' ');
  } else {
    fill(kModifications.*column,
         get(m, L::ret_414h) + get(m, L::bond_interest) + get(m, L::othadd) - get(m, L::subtractions));
    put(work(forms), X::std_box, get(m, L::standard_box));
    put(work(forms), X::itm_box, get(m, L::itemized_box));
  }

  if (has_copies(forms, fields::IT214::kForm)) {
    model::activate_form_record(forms.screen, fields::IT214::kForm);
    const int64_t age_box = get(work(forms), fields::IT214::age_65);
    model::activate_form_record(forms.screen, kForm);
    put(work(forms), X::rpt_age65, age_box);
  }
  for (const Source& s : kPaymentSources) fill_from(s);
}

// Lines 3 to 26 of one column from its entered lines.
void compute_column(uint8_t* u, Column column) {
  auto v = [u, column](const Line& l) { return get(u, l.*column); };
  auto set = [u, column](const Line& l, int64_t value) { put(u, l.*column, value); };
  set(kNyAgi, v(kFedAgi) + v(kModifications));
  set(kBalance, v(kNyAgi) - v(kDeduction));
  set(kTaxable, static_cast<int64_t>(v(kBalance) - v(kDependents) * kExemptionPerDependent));
  set(kLessCare, less_floor(v(kStateTax), v(kCareCredit)));
  set(kLessHousehold, less_floor(v(kLessCare), v(kHouseholdCredit)));
  set(kLessCredits, less_floor(v(kLessHousehold), v(kOtherCredits)));
  set(kNetStateTax, v(kLessCredits) + v(kOtherTaxes));
  set(kNetCityTax, less_floor(v(kCityTax), v(kCityCredits)));
  set(kTotalTax, v(kNetStateTax) + v(kNetCityTax) + v(kContributions) + v(kCityEarningsTax) +
                     v(kYonkersEarningsTax) + v(kYonkersSurcharge) + v(kOtherCityTaxes) + v(kYonkersPartYear));
}

// Payments of the corrected return against its total tax.  The original
// refund is money already received: when it exceeds the correct payments
// the difference is owed on top of the tax.
void compute_result(uint8_t* u) {
  int64_t payments = get(u, X::paid_original);
  for (const Line& l : kPayments) payments += get(u, l.c);
  put(u, X::total_payments, payments);
  const int64_t net = payments - get(u, X::refund_original);
  put(u, X::net_payments, net);
  const int64_t tax = get(u, kTotalTax.c);
  put(u, X::overpayment, net > tax ? net - tax : 0);
  put(u, X::amount_owed, tax > net ? tax - net : 0);
}

// The summary of changes and the investment credit carryover.
void compute_schedules(uint8_t* u) {
  put(u, X::chg_total, get(u, X::chg_amount1) + get(u, X::chg_amount2) + get(u, X::chg_amount3) +
                           get(u, X::chg_amount4) + get(u, X::chg_amount5));
  put(u, X::itc_unused, get(u, X::itc_available) - get(u, X::itc_used));
  put(u, X::itc_carryover, get(u, X::itc_unused) + get(u, X::itc_carry_1993) + get(u, X::itc_carry_earlier));
}

}  // namespace

void fill_reported_column(model::Session& forms) {
  fill_column(forms, &Line::a, X::fill_reported);
  // What the first return settled: the amount paid with it and its refund.
  const uint8_t* m = main_record(forms);
  store_unless_guarded(forms, kForm, work(forms), X::paid_original, get(m, L::amount_owed));
  store_unless_guarded(forms, kForm, work(forms), X::refund_original, get(m, L::refund));
}

void fill_correct_column(model::Session& forms) { fill_column(forms, &Line::c, X::fill_correct); }

void compute_amended_return(model::Session& forms) {
  model::activate_form_record(forms.screen, kForm);
  if (get(work(forms), X::fill_reported) == 'X') {
    fill_reported_column(forms);
  } else if (get(work(forms), X::fill_correct) == 'X') {
    fill_correct_column(forms);
  }
  if (get(work(forms), X::fill_header) == 'X') fill_header(forms);

  uint8_t* u = work(forms);
  put(u, kContributions.c, get(u, kContributions.a));
  compute_column(u, &Line::a);
  compute_column(u, &Line::c);
  for (const Line& l : kChanged) put(u, l.b, get(u, l.c) - get(u, l.a));
  compute_result(u);
  compute_schedules(u);
}

}  // namespace ny94::recalc
