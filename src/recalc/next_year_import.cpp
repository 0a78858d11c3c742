// What next year's estimate takes over from this year's return.  The three
// main forms lay the shared record out each in its own way, so each has its
// own list of lines; the short resident return has no business, itemized or
// overpayment lines, the nonresident return no real property tax credit.
#include "model/session.h"
#include "model/posting_area.h"
#include "ny94/fields.h"
#include "recalc/main_header.h"
#include "recalc/next_year_estimate.h"
#include "recalc/record_access.h"
#include "recalc/resident_steps.h"

namespace ny94::recalc::next_year {
namespace {

namespace W = fields::IT2105;
namespace L = fields::IT201;
namespace S = fields::IT200;
namespace N = fields::IT203;

// Lines every main form keeps at the same place.
static_assert(S::dependents.offset == main_header::dependents.offset);
static_assert(S::fed_care_credit.offset == L::fed_care_credit.offset &&
              N::fed_care_credit.offset == L::fed_care_credit.offset);
static_assert(S::eic.offset == L::eic.offset && N::eic.offset == L::eic.offset);
static_assert(S::state_withheld.offset == L::state_withheld.offset &&
              N::state_withheld.offset == L::state_withheld.offset);
static_assert(S::city_withheld.offset == L::city_withheld.offset && N::city_withheld.offset == L::city_withheld.offset);
static_assert(S::yonkers_withheld.offset == L::yonkers_withheld.offset &&
              N::yonkers_withheld.offset == L::yonkers_withheld.offset);

// Writes worksheet lines from the main return record.  A line that carries
// a statement or the preparer's own figure keeps it.
struct Fill {
  model::Session& forms;
  const uint8_t* m;
  uint8_t* w;
  int64_t of(fields::Field line) const { return get(m, line); }
  void operator()(fields::Field line, int64_t v) { store_unless_guarded(forms, W::kForm, w, line, v); }
};

// The federal income lines of the full resident and the nonresident return.
struct IncomeLines {
  fields::Field wages, business, farm, total_income, adjustments, ny_agi, fed_agi, itemized;
};
constexpr IncomeLines kResidentIncome{L::wages,  L::business, L::farm,    L::total_income,
                                      L::fedadj, L::ny_agi,   L::fed_agi, L::itemized_before_adj};
constexpr IncomeLines kNonresidentIncome{N::fed_wages,       N::fed_business, N::fed_farm, N::fed_total_income,
                                         N::fed_adjustments, N::fed_nyagi,    N::fed_agi,  N::itemized_before_adj};

void full_return_income(Fill& fill, const IncomeLines& l) {
  fill(W::wages, fill.of(l.wages));
  fill(W::business_income, fill.of(l.business) + fill.of(l.farm));
  fill(W::other_income, fill.of(l.total_income) - fill.of(l.farm) - fill.of(l.wages) - fill.of(l.business));
  fill(W::adjustments, fill.of(l.adjustments));
  fill(W::modifications, fill.of(l.ny_agi) - fill.of(l.fed_agi));
  fill(W::itemized, fill.of(l.itemized));
}

void from_resident_return(Fill& fill) {
  fill(W::income_percentage, 0);
  fill(W::nyc_resident, fill.of(L::city_resident));
  fill(W::yonkers_resident, fill.of(L::yonkers_resident));
  fill(W::other_state_taxes, fill.of(L::other_taxes));
  fill(W::other_city_taxes, fill.of(L::other_city_taxes));
  fill(W::other_state_credits, fill.of(L::other_credits));
  full_return_income(fill, kResidentIncome);
  fill(W::property_tax_credit, fill.of(L::property_credit));
}

void from_nonresident_return(Fill& fill) {
  fill(W::income_percentage, fill.of(N::income_percentage));
  fill(W::nyc_resident, ' ');
  fill(W::yonkers_resident, ' ');
  fill(W::other_state_taxes, fill.of(N::att_other_taxes));
  fill(W::other_city_taxes, fill.of(N::att_city_taxes));
  fill(W::other_state_credits, fill.of(N::att_credits));
  full_return_income(fill, kNonresidentIncome);
  fill(W::property_tax_credit, 0);
}

void from_short_return(Fill& fill) {
  fill(W::income_percentage, 0);
  fill(W::other_state_taxes, 0);
  fill(W::other_city_taxes, 0);
  fill(W::other_state_credits, 0);
  fill(W::nyc_resident, fill.of(S::city_resident));
  fill(W::yonkers_resident, fill.of(S::yonkers_resident));
  fill(W::wages, fill.of(S::wages));
  fill(W::business_income, 0);
  fill(W::other_income, fill.of(S::interest_dividends) + fill.of(S::refunds) + fill.of(S::unemployment));
  fill(W::adjustments, fill.of(S::fedadj));
  // The short return takes its subtractions with the deductions, not in
  // its New York adjusted gross income.
  fill(W::modifications, fill.of(S::bond_interest) + fill.of(S::othadd));
  fill(W::itemized, 0);
  fill(W::property_tax_credit, fill.of(S::property_credit));
}

// The sum over the copies of an earnings form of what each posts at
// `position` + 4n.
int64_t per_earner_total(const model::Session& forms, int form, int position) {
  int64_t total = 0;
  for (int n = 1; n <= forms.screen.forms[form].copies; ++n) total += read_slot(forms, position + 4 * n);
  return total;
}

void earnings_of_nonresidents(Fill& fill) {
  const model::Session& forms = fill.forms;
  fill(W::nyc_wages, 0);
  fill(W::nyc_self_employment, 0);
  fill(W::yonkers_wages, 0);
  fill(W::yonkers_self_employment, 0);
  if (has_copies(forms, fields::NYC203::kForm)) {
    fill(W::nyc_nonresident, 'Y');
    fill(W::nyc_wages, per_earner_total(forms, fields::NYC203::kForm, posting::kCityWagesByEarner));
    fill(W::nyc_self_employment,
         per_earner_total(forms, fields::NYC203::kForm, posting::kCitySelfEmploymentByEarner));
  }
  if (has_copies(forms, fields::Y203::kForm)) {
    fill(W::yonkers_nonresident, 'Y');
    fill(W::yonkers_wages, per_earner_total(forms, fields::Y203::kForm, posting::kYonkersWagesByEarner));
    fill(W::yonkers_self_employment,
         per_earner_total(forms, fields::Y203::kForm, posting::kYonkersSelfEmploymentByEarner));
  }
}

}  // namespace

void import_this_year(model::Session& forms, uint8_t* w, int main_form) {
  Fill fill{forms, forms.screen.records.main.data(), w};
  switch (main_form) {
    case L::kForm: from_resident_return(fill); break;
    case S::kForm: from_short_return(fill); break;
    case N::kForm: from_nonresident_return(fill); break;
    default: return;
  }
  // The lines below lie at the same place on every main form.
  fill(W::dependents, fill.of(main_header::dependents));
  earnings_of_nonresidents(fill);
  fill(W::federal_child_care, fill.of(L::fed_care_credit));
  fill(W::earned_income_credit, fill.of(L::eic));
  fill(W::withholding_state, fill.of(L::state_withheld));
  fill(W::withholding_city, fill.of(L::city_withheld));
  fill(W::withholding_yonkers, fill.of(L::yonkers_withheld));
}

ThisYear this_year(const model::Session& forms, int main_form) {
  const uint8_t* m = forms.screen.records.main.data();
  switch (main_form) {
    case L::kForm:
      return {get(m, L::net_state_tax),
              get(m, L::net_city_tax) + get(m, L::city_earnings_tax) + get(m, L::other_city_taxes),
              get(m, L::yonkers_earnings_tax) + get(m, L::yonkers_partyear) + get(m, L::yonkers_surcharge),
              get(m, L::ny_agi), get(m, L::applied_to_estimate)};
    case S::kForm:
      return {get(m, S::net_state_tax), get(m, S::net_city_tax) + get(m, S::city_earnings_tax),
              get(m, S::yonkers_earnings_tax) + get(m, S::yonkers_surcharge), get(m, S::ny_agi), 0};
    case N::kForm:
      return {get(m, N::net_state_tax), get(m, N::att_city_taxes) + get(m, N::nyc_earnings_tax),
              get(m, N::yonkers_earnings_tax) + get(m, N::yonkers_partyear), get(m, N::nys_nyagi),
              get(m, N::applied_to_estimate)};
    default: return {};
  }
}

}  // namespace ny94::recalc::next_year
