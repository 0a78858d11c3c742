// Form 15, the IT-360.1, for a taxpayer who moved into or out of New York
// City or Yonkers during the year, on an IT-201 or an IT-203.  Column A is
// the return's; columns B and C are the incomes of the City and the
// Yonkers resident periods, from which the City part figures the City tax
// of the months of residence and the Yonkers part the surcharge of the
// Yonkers period's share of the income.
#include <cmath>

#include "model/activate.h"
#include "model/session.h"
#include "recalc/compute_form.h"
#include "recalc/it360_parts.h"
#include "recalc/recalc_assert.h"
#include "recalc/record_access.h"

namespace ny94::recalc {
namespace {

namespace T = fields::IT3601;
// The income lines lie at the same place on both main forms; the IT-201's
// names are used for them.
namespace L = fields::IT201;
namespace N = fields::IT203;
static_assert(L::wages.offset == N::fed_wages.offset && L::socsec.offset == N::fed_socsec.offset &&
              L::othinc.offset == N::fed_othinc.offset && L::fedadj.offset == N::fed_adjustments.offset &&
              L::ny_agi.offset == N::fed_nyagi.offset && L::subtractions.offset == N::fed_subtractions.offset);

struct IncomeRow {
  fields::Field main, federal, city, yonkers;
};
constexpr IncomeRow kIncome[] = {
    {L::wages, T::fed_wages, T::city_wages, T::yon_wages},
    {L::interest, T::fed_interest, T::city_interest, T::yon_interest},
    {L::dividends, T::fed_dividends, T::city_dividends, T::yon_dividends},
    {L::refunds, T::fed_refunds, T::city_refunds, T::yon_refunds},
    {L::alimony, T::fed_alimony, T::city_alimony, T::yon_alimony},
    {L::business, T::fed_business, T::city_business, T::yon_business},
    {L::capgain, T::fed_capgain, T::city_capgain, T::yon_capgain},
    {L::othgains, T::fed_othgains, T::city_othgains, T::yon_othgains},
    {L::ira, T::fed_ira, T::city_ira, T::yon_ira},
    {L::pensions, T::fed_pensions, T::city_pensions, T::yon_pensions},
    {L::rents, T::fed_rents, T::city_rents, T::yon_rents},
    {L::farm, T::fed_farm, T::city_farm, T::yon_farm},
    {L::unemployment, T::fed_unemployment, T::city_unemployment, T::yon_unemployment},
    {L::socsec, T::fed_socsec, T::city_socsec, T::yon_socsec},
    {L::othinc, T::fed_othinc, T::city_othinc, T::yon_othinc},
};

constexpr char kCityOnly = '1';
constexpr char kYonkersOnly = '2';

// Column A from the return, columns B and C summed, and each column's
// adjusted gross income and New York adjusted gross income (not floored:
// a period may have a loss).
void income_table(const uint8_t* m, uint8_t* u, int main_form) {
  auto v = [u](fields::Field f) { return get(u, f); };
  auto set = [u](fields::Field f, int64_t value) { put(u, f, value); };
  int64_t city = 0;
  int64_t yonkers = 0;
  for (const IncomeRow& row : kIncome) {
    set(row.federal, get(m, row.main));
    city += v(row.city);
    yonkers += v(row.yonkers);
  }
  set(T::fed_total, get(m, L::total_income));
  set(T::city_total, city);
  set(T::yon_total, yonkers);

  put_text(u, T::fedadjdesc, text(m, main_form == N::kForm ? N::nr_fedadjdesc : L::rs_fedadjdesc));
  set(T::fed_adjustments, get(m, L::fedadj));
  set(T::fed_agi, get(m, L::fed_agi));
  set(T::city_agi, v(T::city_total) - v(T::city_adjustments));
  set(T::yon_agi, v(T::yon_total) - v(T::yon_adjustments));

  set(T::fed_modifications,
      get(m, L::bond_interest) + get(m, L::ret_414h) + get(m, L::othadd) - get(m, L::subtractions));
  set(T::fed_nyagi, get(m, L::ny_agi));
  set(T::city_nyagi, v(T::city_agi) + v(T::city_modifications));
  set(T::yon_nyagi, v(T::yon_agi) + v(T::yon_modifications));
}

}  // namespace

void compute_it360(model::Session& forms) {
  model::activate_form_record(forms.screen, T::kForm);
  const int main_form = forms.ret.copies.entries[0].form;
  if (main_form != L::kForm && main_form != N::kForm)
    recalc_assert_failed(forms, "\n360.1 NOT SUPPORTED BY OTHER THAN IT-201/IT-203");
  uint8_t* u = forms.screen.records.work.data();
  income_table(forms.screen.records.main.data(), u, main_form);
  const char which = static_cast<char>(get(u, T::which_city));
  it360::city_part(forms, which != kYonkersOnly);
  it360::yonkers_part(forms, main_form, which != kCityOnly);
}

namespace it360 {

int64_t to_cent(double amount) {
  return static_cast<int64_t>(std::trunc(amount > 0 ? amount + 0.5 : amount - 0.5));
}

}  // namespace it360
}  // namespace ny94::recalc
