/*
 * Fills the two income columns of the main return record in place, working in cents. Each column
 * runs from the sum of its income lines through adjustments and additions, then loses its
 * subtractions, among them the capped pension exclusions. Every result is stored in the record and
 * read back by later steps, so a step must follow those whose lines it reads.
 */
#include "recalc/it203_income.h"

#include <algorithm>

#include "model/session.h"
#include "recalc/arithmetic.h"
#include "recalc/record_access.h"

namespace ny94::recalc {
namespace {

namespace L = fields::IT203;

// Applies per person and per column: on a joint return each spouse has a separate cap.
constexpr int64_t kPensionCap = 2000000;  // $20,000.00

// A line missing here would drop out of the total and so out of every later figure of the column.
constexpr fields::Field kFederalIncome[] = {
    L::fed_wages, L::fed_interest, L::fed_dividends, L::fed_refunds, L::fed_alimony,
    L::fed_business, L::fed_capgain, L::fed_othgains, L::fed_ira, L::fed_pensions,
    L::fed_rents, L::fed_farm, L::fed_unemployment, L::fed_socsec, L::fed_othinc};
constexpr fields::Field kStateIncome[] = {
    L::nys_wages, L::nys_interest, L::nys_dividends, L::nys_refunds, L::nys_alimony,
    L::nys_business, L::nys_capgain, L::nys_othgains, L::nys_ira, L::nys_pensions,
    L::nys_rents, L::nys_farm, L::nys_unemployment, L::nys_socsec, L::nys_othinc};

// The 59 1/2 test of the pension and annuity exclusion.
bool past_fifty_nine_and_a_half(const uint8_t* m, fields::Field birth_date) {
  // A June birthday puts the half year in December, a July one in January. So 59 with birth month
  // 6 passes, and 59 with month 7 fails.
  const Age age = age_in_tax_year(text(m, birth_date));
  return age.years >= 60 || (age.years == 59 && age.birth_month <= 6);
}

// Both columns of one exclusion: capped when the person qualifies, else 0.
void exclusion(uint8_t* m, bool qualifies, fields::Field federal, fields::Field state) {
  // The line is both input and result: 2500000 becomes 2000000, a smaller or negative amount
  // stays, and a person who does not qualify loses the entered figure.
  put(m, federal, qualifies ? std::min(get(m, federal), kPensionCap) : 0);
  put(m, state, qualifies ? std::min(get(m, state), kPensionCap) : 0);
}

template <size_t N>
int64_t sum(const uint8_t* m, const fields::Field (&lines)[N]) {
  int64_t total = 0;
  for (const fields::Field f : lines) total += get(m, f);
  return total;
}

}  // namespace

void it203_income_columns(model::Session& forms) {
  uint8_t* m = forms.screen.records.main.data();
  auto v = [m](fields::Field f) { return get(m, f); };
  auto set = [m](fields::Field f, int64_t value) { put(m, f, value); };

  set(L::fed_total_income, sum(m, kFederalIncome));
  set(L::fed_agi, less_floor(v(L::fed_total_income), v(L::fed_adjustments)));
  set(L::nys_total_income, sum(m, kStateIncome));
  set(L::nys_agi, less_floor(v(L::nys_total_income), v(L::nys_adjustments)));

  set(L::fed_income_additions, v(L::fed_agi) + v(L::fed_bond_interest) + v(L::fed_414h) + v(L::fed_othadd));
  set(L::nys_income_additions, v(L::nys_agi) + v(L::nys_bond_interest) + v(L::nys_414h) + v(L::nys_othadd));

  // Both columns subtract what their income lines hold; these lines have no
  // override on this form.
  set(L::fed_sub_refunds, v(L::fed_refunds));
  set(L::nys_sub_refunds, v(L::nys_refunds));
  set(L::fed_sub_socsec, v(L::fed_socsec));
  set(L::nys_sub_socsec, v(L::nys_socsec));

  // Must precede the totals below, which read the capped lines back.
  exclusion(m, past_fifty_nine_and_a_half(m, L::ybirth), L::fed_pension_excl, L::nys_pension_excl);
  const bool joint = v(L::status) == '2';
  // Called even when the return is not joint, so that spouse amounts still in the record become 0
  // before they are summed.
  exclusion(m, joint && past_fifty_nine_and_a_half(m, L::sbirth), L::fed_spouse_excl, L::nys_spouse_excl);
  set(L::nys_total_excl, v(L::nys_pension_excl) + v(L::nys_spouse_excl));

  set(L::fed_subtractions, v(L::fed_gov_pensions) + v(L::fed_sub_socsec) + v(L::fed_sub_refunds) +
                               v(L::fed_pension_excl) + v(L::fed_spouse_excl) + v(L::fed_us_interest) +
                               v(L::fed_othsub));
  set(L::fed_total_excl, v(L::fed_pension_excl) + v(L::fed_spouse_excl));
  set(L::nys_subtractions, v(L::nys_sub_socsec) + v(L::nys_sub_refunds) + v(L::nys_gov_pensions) +
                               v(L::nys_us_interest) + v(L::nys_pension_excl) + v(L::nys_spouse_excl) +
                               v(L::nys_othsub));

  set(L::fed_nyagi, less_floor(v(L::fed_income_additions), v(L::fed_subtractions)));
  set(L::nys_nyagi, less_floor(v(L::nys_income_additions), v(L::nys_subtractions)));
}

}  // namespace ny94::recalc
