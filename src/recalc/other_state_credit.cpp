// The resident credit for income tax paid to another jurisdiction (form 4):
// the New York tax in the proportion of the income taxed elsewhere to the
// New York income, never more than the tax paid there; part two carries an
// earlier year's credit forward.  The credit goes to the attachment's
// line 1 and the part-two remainder to its recapture line.
#include <algorithm>

#include "model/activate.h"
#include "model/session.h"
#include "model/posting_area.h"
#include "recalc/arithmetic.h"
#include "recalc/compute_form.h"
#include "recalc/credit_steps.h"
#include "recalc/record_access.h"

namespace ny94::recalc {
namespace {

namespace C = fields::IT112R;
namespace L = fields::IT201;
namespace N = fields::IT203;

constexpr int kForm = C::kForm;
constexpr int64_t kFullRatio = 10000;

// The two columns of the fifteen income rows.
constexpr fields::Field kNewYorkRows[] = {
    C::ny_wages,  C::ny_interest, C::ny_dividends, C::ny_refunds,  C::ny_alimony,
    C::ny_business, C::ny_capgain, C::ny_othgain,  C::ny_ira,      C::ny_pension,
    C::ny_rents,  C::ny_farm,     C::ny_unemploy,  C::ny_socsec,   C::ny_othinc};
constexpr fields::Field kOtherRows[] = {
    C::ot_wages,  C::ot_interest, C::ot_dividends, C::ot_refunds,  C::ot_alimony,
    C::ot_business, C::ot_capgain, C::ot_othgain,  C::ot_ira,      C::ot_pension,
    C::ot_rents,  C::ot_farm,     C::ot_unemploy,  C::ot_socsec,   C::ot_othinc};

// Where each main form keeps the income rows, total income, adjustments and
// adjusted gross income of the New York column: the IT-201's federal
// lines, the IT-203's New York State column.
struct MainColumn {
  fields::Field rows[15];
  fields::Field total, adjustments, agi;
};
constexpr MainColumn kResidentColumn = {
    {L::wages, L::interest, L::dividends, L::refunds, L::alimony, L::business, L::capgain, L::othgains, L::ira,
     L::pensions, L::rents, L::farm, L::unemployment, L::socsec, L::othinc},
    L::total_income, L::fedadj, L::fed_agi};
constexpr MainColumn kNonresidentColumn = {
    {N::nys_wages, N::nys_interest, N::nys_dividends, N::nys_refunds, N::nys_alimony, N::nys_business,
     N::nys_capgain, N::nys_othgains, N::nys_ira, N::nys_pensions, N::nys_rents, N::nys_farm,
     N::nys_unemployment, N::nys_socsec, N::nys_othinc},
    N::nys_total_income, N::nys_adjustments, N::nys_agi};

// The modifications and the tax are read at the IT-201's places, which the
// IT-203 shares.
static_assert(N::fed_bond_interest.offset == L::bond_interest.offset && N::fed_414h.offset == L::ret_414h.offset &&
              N::fed_othadd.offset == L::othadd.offset && N::fed_subtractions.offset == L::subtractions.offset);
static_assert(N::state_tax.offset == L::state_tax.offset && N::household_credit.offset == L::household_credit.offset &&
              N::care_credit.offset == L::care_credit.offset);

// Income taxed elsewhere over New York income, at most 100%.  It is shown
// as it comes out, below 0 when one of the incomes is.
int64_t income_ratio(const uint8_t* u) {
  return std::min(ratio_of(get(u, C::ot_base), get(u, C::ny_base)), kFullRatio);
}

// The share of the New York tax that the ratio gives.  A share of a tax
// below 0, or a share below 0 of a tax, is no credit: taken as it stands it
// would go on to the attachment as a negative credit and raise the tax.
int64_t prorated_tax(int64_t tax, int64_t ratio, char wd) {
  return percent_of(std::max<int64_t>(tax, 0), std::max<int64_t>(ratio, 0), wd);
}

void part_two(model::Session& forms, uint8_t* u, char wd) {
  auto v = [u](fields::Field f) { return get(u, f); };
  auto set = [u](fields::Field f, int64_t value) { put(u, f, value); };
  if (v(C::p3_taxpaid) <= 0) {
    // Without tax paid elsewhere in the earlier year every line of part two
    // is 0, the typed ones too.  The typed lines and the New York tax keep
    // a figure the preparer overrode or a statement posted.
    for (const fields::Field f : {C::p3_claimed, C::p3_refund, C::p3_carryover, C::p3_applied, C::p3_nytax,
                                  C::p3_recapture}) {
      store_unless_guarded(forms, kForm, u, f, 0);
    }
    for (const fields::Field f : {C::p3_sum, C::p3_net, C::p3_total, C::p3_avail, C::p3_ratio, C::p3_prorated,
                                  C::p3_limit, C::p3_carry, C::p3_used, C::p3_unused, C::p3_allowed, C::p3_remain,
                                  C::p3_credit, C::p3_addback}) {
      set(f, 0);
    }
    return;
  }
  set(C::p3_sum, v(C::p3_claimed) + v(C::p3_refund));
  set(C::p3_net, less_floor(v(C::p3_taxpaid) - v(C::p3_refund), v(C::p3_claimed)));
  set(C::p3_total, v(C::p3_carryover) + v(C::p3_net));
  set(C::p3_avail, less_floor(v(C::p3_total), v(C::p3_applied)));
  store_unless_guarded(forms, kForm, u, C::p3_nytax, v(C::nytax));
  set(C::p3_ratio, income_ratio(u));
  set(C::p3_prorated, prorated_tax(v(C::p3_nytax), v(C::p3_ratio), wd));
  set(C::p3_limit, std::min({v(C::p3_prorated), v(C::p3_avail), v(C::p3_net)}));
  set(C::p3_carry, v(C::p3_carryover));
  set(C::p3_used, v(C::p3_applied));
  set(C::p3_unused, less_floor(v(C::p3_carryover), v(C::p3_applied)));
  set(C::p3_allowed, v(C::p3_unused) + v(C::p3_limit));
  set(C::p3_remain, less_floor(v(C::p3_allowed), v(C::p3_recapture)));
  set(C::p3_credit, std::min(v(C::p3_remain), v(C::p3_limit)));
  set(C::p3_addback, less_floor(v(C::p3_recapture), v(C::p3_allowed)));
}

}  // namespace

void compute_other_state_credit(model::Session& forms) {
  model::activate_form_record(forms.screen, kForm);
  uint8_t* u = forms.screen.records.work.data();
  const uint8_t* m = forms.screen.records.main.data();
  const char wd = forms.options.whole_dollar;
  auto v = [u](fields::Field f) { return get(u, f); };
  auto set = [u](fields::Field f, int64_t value) { put(u, f, value); };

  const MainColumn& column = main_form_of(forms) == N::kForm ? kNonresidentColumn : kResidentColumn;
  int64_t other_total = 0;
  for (size_t r = 0; r < std::size(kNewYorkRows); ++r) {
    set(kNewYorkRows[r], get(m, column.rows[r]));
    other_total += v(kOtherRows[r]);
  }
  set(C::ny_totinc, get(m, column.total));
  set(C::ny_adjust, get(m, column.adjustments));
  set(C::ny_fagi, get(m, column.agi));
  set(C::ot_totinc, other_total);
  set(C::ot_fagi, less_floor(v(C::ot_totinc), v(C::ot_adjust)));
  set(C::ny_modif, get(m, L::bond_interest) + get(m, L::ret_414h) + get(m, L::othadd) - get(m, L::subtractions));
  set(C::ny_nyagi, v(C::ny_modif) + v(C::ny_fagi));
  set(C::ot_nyagi, v(C::ot_fagi));
  set(C::ny_base, v(C::ny_lumpsum) + v(C::ny_nyagi));
  set(C::ot_base, v(C::ot_lumpsum) + v(C::ot_nyagi));

  // The New York tax the credit is measured against, below 0 when the
  // household and care credits are more than the tax.
  store_unless_guarded(forms, kForm, u, C::nytax,
                       read_slot(forms, posting::kLumpSumTax) + get(m, L::state_tax) - get(m, L::household_credit) -
                           get(m, L::care_credit));
  set(C::ratio, income_ratio(u));
  set(C::prorated, prorated_tax(v(C::nytax), v(C::ratio), wd));
  set(C::credit, std::min(v(C::prorated), v(C::taxpaid)));

  part_two(forms, u, wd);
  write_slot(forms, posting::kOtherStateCredit, v(C::p3_credit) + v(C::credit));
  write_slot(forms, posting::kOtherStateRemainder, v(C::p3_addback));
}

}  // namespace ny94::recalc
