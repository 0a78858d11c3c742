// The City part of the IT-360.1: the City resident period's own itemized
// deduction, the months of residence, and the City resident tax of the
// period with the exemptions, deduction and household credit prorated by
// those months.
#include <algorithm>

#include "model/session.h"
#include "model/posting_area.h"
#include "recalc/arithmetic.h"
#include "recalc/it360_parts.h"
#include "recalc/record_access.h"
#include "recalc/resident_steps.h"
#include "recalc/schedules.h"

namespace ny94::recalc::it360 {
namespace {

namespace T = fields::IT3601;
namespace L = fields::IT201;  // main-record lines, the same on the IT-203

constexpr int kForm = T::kForm;
constexpr int kLimitationForm = fields::ITEMLIM::kForm;
constexpr int64_t kExemption = 100000;  // $1,000.00 for each dependent
constexpr int kMonthsCap = 11;
constexpr int kDaysForAMonth = 14;

struct ItemizedRow {
  fields::Field main, federal, city;
};
constexpr ItemizedRow kItemized[] = {
    {L::item_medical, T::fed_item_medical, T::city_item_medical},
    {L::item_taxes, T::fed_item_taxes, T::city_item_taxes},
    {L::item_interest, T::fed_item_interest, T::city_item_interest},
    {L::item_gifts, T::fed_item_gifts, T::city_item_gifts},
    {L::item_casualty, T::fed_item_casualty, T::city_item_casualty},
    {L::item_moving, T::fed_item_moving, T::city_item_moving},
    {L::item_job, T::fed_item_job, T::city_item_job},
    {L::item_othmisc, T::fed_item_othmisc, T::city_item_othmisc},
};

// The lines the City part computes; all 0 on a Yonkers-only form (the
// guarded ones keep the preparer's figures).
constexpr fields::Field kComputed[] = {
    T::fed_item_medical, T::fed_item_taxes, T::fed_item_interest, T::fed_item_gifts, T::fed_item_casualty,
    T::fed_item_moving, T::fed_item_job, T::fed_item_othmisc, T::fed_item_total, T::city_item_total,
    T::fed_item_limitation, T::city_item_limitation, T::fed_item_income_taxes, T::fed_item_less_taxes,
    T::city_item_less_taxes, T::fed_item_additions, T::fed_item_before_adj, T::city_item_before_adj,
    T::city_item_adj, T::city_itemized, T::months, T::exemption_per_dependent, T::dependents,
    T::dependent_exemptions, T::period_nyagi, T::period_std_deduction, T::period_deduction,
    T::period_nyagi_less_deduction, T::city_taxable_income, T::city_tax, T::city_hh_credit, T::net_city_tax,
};

struct Form {
  model::Session& forms;
  uint8_t* u;
  const uint8_t* m;

  int64_t v(fields::Field f) const { return get(u, f); }
  void set(fields::Field f, int64_t value) { put(u, f, value); }
  int64_t keep(fields::Field f, int64_t value) { return store_unless_guarded(forms, kForm, u, f, value); }
  int64_t main(fields::Field f) const { return get(m, f); }
};

void post(model::Session& forms, int64_t tax, int64_t credit, int64_t net) {
  write_slot(forms, posting::kPartYearCityTax, tax);
  write_slot(forms, posting::kPartYearCityHouseholdCredit, credit);
  write_slot(forms, posting::kPartYearNetCityTax, net);
}

// Column A from the return's itemized deductions, column B as entered,
// each less the worksheet's limitation and the income taxes in it; column
// B's then loses the adjustment for high incomes.
void itemized_deduction(Form& f) {
  int64_t federal = 0;
  int64_t city = 0;
  for (const ItemizedRow& row : kItemized) {
    f.set(row.federal, f.main(row.main));
    federal += f.v(row.federal);
    city += f.v(row.city);
  }
  f.set(T::fed_item_total, federal);
  f.set(T::city_item_total, city);

  const bool worksheet = has_copies(f.forms, kLimitationForm);
  f.set(T::fed_item_limitation, worksheet ? read_slot(f.forms, posting::kItemizedLimitation) : 0);
  f.set(T::city_item_limitation, worksheet ? read_slot(f.forms, posting::kCityItemizedLimitation) : 0);
  f.keep(T::fed_item_income_taxes, f.main(L::itemized_income_taxes));
  if (worksheet) f.keep(T::city_item_income_taxes, read_slot(f.forms, posting::kCityIncomeTaxSubtraction));

  f.set(T::fed_item_less_taxes,
        less_floor(less_floor(federal, f.v(T::fed_item_limitation)), f.v(T::fed_item_income_taxes)));
  f.set(T::city_item_less_taxes,
        less_floor(less_floor(city, f.v(T::city_item_limitation)), f.v(T::city_item_income_taxes)));
  f.set(T::fed_item_additions, f.main(L::itemized_additions));
  f.set(T::fed_item_before_adj, f.v(T::fed_item_less_taxes) + f.v(T::fed_item_additions));
  f.set(T::city_item_before_adj, f.v(T::city_item_less_taxes) + f.v(T::city_item_additions));
  f.set(T::city_item_adj, itemized_adjustment(f.forms, f.v(T::city_nyagi), f.v(T::city_item_before_adj)));
  f.set(T::city_itemized, less_floor(f.v(T::city_item_before_adj), f.v(T::city_item_adj)));
}

// Whole months from the start to the end of the period, and one more when
// the end day is at least 14 days past the start day.
int months_of_residence(const Form& f) {
  int months = f.v(T::end_month) - f.v(T::start_month);
  if (f.v(T::end_day) - f.v(T::start_day) >= kDaysForAMonth) ++months;
  return std::clamp(months, 0, kMonthsCap);
}

}  // namespace

void city_part(model::Session& forms, bool wanted) {
  Form f{forms, forms.screen.records.work.data(), forms.screen.records.main.data()};
  if (!wanted) {
    for (const fields::Field line : kComputed) f.keep(line, 0);
    // The City income taxes are the worksheet's while it is in the return,
    // the preparer's otherwise.
    if (has_copies(forms, kLimitationForm)) f.keep(T::city_item_income_taxes, 0);
    post(forms, 0, 0, 0);
    return;
  }
  const char wd = forms.options.whole_dollar;
  itemized_deduction(f);

  const int months = f.keep(T::months, months_of_residence(f));
  f.set(T::exemption_per_dependent, round_dollars(to_cent(months * (1.0 / 11.0) * kExemption), wd));
  f.set(T::dependents, f.main(L::dependents));
  f.set(T::dependent_exemptions, f.v(T::dependents) * f.v(T::exemption_per_dependent));

  f.set(T::period_nyagi, f.v(T::city_nyagi));
  f.set(T::period_std_deduction, round_dollars(to_cent(standard_deduction(forms) * months * (1.0 / 12.0)), wd));
  f.set(T::period_deduction, std::max(f.v(T::period_std_deduction), f.v(T::city_itemized)));
  f.set(T::period_nyagi_less_deduction, less_floor(f.v(T::period_nyagi), f.v(T::period_deduction)));
  f.set(T::city_taxable_income, less_floor(f.v(T::period_nyagi_less_deduction), f.v(T::dependent_exemptions)));

  f.keep(T::city_tax, schedule_tax(forms, f.v(T::city_taxable_income), ScheduleKind::city));
  const int64_t income = f.main(L::spouse_agi) + f.main(L::fed_agi);
  const int members = f.main(L::spouse_household) + f.main(L::household);
  // The period is a City residence, so the credit's City resident test is
  // met whatever the return answers: the IT-203 blanks its answer, and an
  // IT-201 filer who moved into the City answers 'N'.
  const int64_t year_credit = city_household_credit(forms, income, members, true);
  f.keep(T::city_hh_credit, round_dollars(to_cent(year_credit * months * (1.0 / 11.0)), wd));
  f.set(T::net_city_tax, less_floor(f.v(T::city_tax), f.v(T::city_hh_credit)));
  post(forms, f.v(T::city_tax), f.v(T::city_hh_credit), f.v(T::net_city_tax));
}

}  // namespace ny94::recalc::it360
