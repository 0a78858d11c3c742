// The IT-203, the nonresident and part-year resident return: the tax is
// figured on the Federal column as if the taxpayer were a resident, and the
// return keeps the share of it that the New York State column's income is
// of the Federal column's.  Each supporting form is computed at the point
// where the return needs its figure; the attachment (form 7) three times,
// so that its lines see the return's figures as they become final.
#include "model/session.h"
#include "model/posting_area.h"
#include "recalc/arithmetic.h"
#include "recalc/balance_due.h"
#include "recalc/compute_form.h"
#include "recalc/deduction_steps.h"
#include "recalc/fee_total.h"
#include "recalc/it203_income.h"
#include "recalc/main_header.h"
#include "recalc/record_access.h"
#include "recalc/resident_steps.h"
#include "recalc/schedules.h"
#include "recalc/see_statement.h"

namespace ny94::recalc {
namespace {

namespace L = fields::IT203;

constexpr int kForm = L::kForm;
constexpr int64_t kWorksheetFloor = 10000000;  // $100,000.00
constexpr int kCareCreditRate = 2000;          // 20%

const DescribedLine kDescribed[] = {
    {L::othincdesc, L::fed_othinc, "othincdesc", false},
    {L::nr_fedadjdesc, L::fed_adjustments, "nr_fedadjdesc", true},
    {L::nr_othadddesc, L::fed_othadd, "nr_othadddesc", true},
    {L::nr_othsubdesc, L::fed_othsub, "nr_othsubdesc", true},
};

struct Return {
  model::Session& forms;
  uint8_t* m;
  char wd;

  int64_t v(fields::Field f) const { return get(m, f); }
  void set(fields::Field f, int64_t value) { put(m, f, value); }
  // Writes the line unless it is guarded; what the line holds afterwards.
  int64_t keep(fields::Field f, int64_t value) { return store_unless_guarded(forms, kForm, m, f, value); }
  bool has(int form) const { return has_copies(forms, form); }
  void compute(int form) { compute_supporting(forms, form); }
};

// The answers the return starts from.  The City and Yonkers resident taxes
// of the resident return do not apply here: part-year residents figure
// theirs on the IT-360.1.
void answers(Return& r) {
  r.set(main_header::city_resident, ' ');
  r.set(main_header::yonkers_resident, ' ');
  for (const DescribedLine& line : kDescribed) see_statement_rule(r.forms, kForm, line);
  if (r.v(L::dependent) != 'Y') r.set(L::dependent, 'N');
  if (r.v(L::status) != '3') {
    r.set(L::spouse_household, 0);
    r.set(L::spouse_agi, 0);
  }
}

void deductions_to_taxable_income(Return& r) {
  recalc::deductions_to_taxable_income(r.forms, kForm, NY94_DEDUCTION_LINES(L), r.v(L::fed_nyagi));
}

// The tax as if the taxpayer were a resident, less the credits.
void tax_on_federal_column(Return& r) {
  keep_tax_worksheet(r.forms, r.v(L::agi_copy));
  if (r.v(L::agi_copy) <= kWorksheetFloor) {
    r.set(L::state_tax, schedule_tax(r.forms, r.v(L::taxable_income), ScheduleKind::state));
  } else {
    high_income_tax(r.forms);
  }
  r.set(L::care_credit, percent_of(r.v(L::fed_care_credit), kCareCreditRate, r.wd));
  const int64_t income = r.v(L::spouse_agi) + r.v(L::fed_agi);
  const int members = r.v(L::spouse_household) + r.v(L::household);
  r.keep(L::household_credit, household_credit(r.forms, income, members));
  r.set(L::state_credits, r.v(L::household_credit) + r.v(L::care_credit));
  r.set(L::tax_less_credits, less_floor(r.v(L::state_tax), r.v(L::household_credit) + r.v(L::care_credit)));

  r.compute(fields::IT215::kForm);
  r.set(L::tax_less_eic, less_floor(r.v(L::tax_less_credits), r.v(L::eic)));
}

// The share of that tax New York keeps, and the taxes of the attachment,
// the City and Yonkers.
void allocated_taxes(Return& r) {
  r.set(L::income_percentage, ratio_of(r.v(L::nys_nyagi), r.v(L::fed_nyagi)));
  r.set(L::allocated_tax, percent_of(r.v(L::tax_less_eic), r.v(L::income_percentage), r.wd));

  r.compute(fields::IT203ATT::kForm);
  r.set(L::allocated_less_credits, less_floor(r.v(L::allocated_tax), r.v(L::att_credits)));
  r.compute(fields::IT203ATT::kForm);
  r.set(L::net_state_tax, r.v(L::allocated_less_credits) + r.v(L::att_other_taxes));

  if (r.has(fields::NYC203::kForm))
    r.set(L::nyc_earnings_tax, earnings_tax_total(r.forms, fields::NYC203::kForm, posting::kCityEarningsTax));
  r.compute(fields::IT203ATT::kForm);
  if (r.has(fields::Y203::kForm))
    r.set(L::yonkers_earnings_tax, earnings_tax_total(r.forms, fields::Y203::kForm, posting::kYonkersEarningsTax));

  r.compute(fields::IT370::kForm);
  r.compute(fields::ESTPAY::kForm);
  r.compute(fields::IT3601::kForm);
  if (r.has(fields::IT215::kForm)) {
    r.compute(fields::IT215::kForm);
    r.set(L::eic_allowed, get(r.forms.screen.records.work.data(), fields::IT215::nr_allowed));
  }

  r.set(L::city_yonkers_taxes, r.v(L::att_city_taxes) + r.v(L::yonkers_earnings_tax) + r.v(L::yonkers_partyear) +
                                   r.v(L::nyc_earnings_tax));
  r.set(L::contributions, round_dollars(r.v(L::contributions), 'Y'));
  r.set(L::total_tax, r.v(L::net_state_tax) + r.v(L::city_yonkers_taxes) + r.v(L::contributions));
}

void payments_to_result(Return& r) {
  r.set(L::total_payments, r.v(L::eic_allowed) + r.v(L::state_withheld) + r.v(L::city_withheld) +
                               r.v(L::yonkers_withheld) + r.v(L::estimated_payments));
  settle_balance(r.forms);
  r.compute(fields::IT21059::kForm);
  apply_penalty(r.forms);
  r.compute(fields::IT2105::kForm);
}

}  // namespace

void compute_it203(model::Session& forms) {
  Return r{forms, forms.screen.records.main.data(), forms.options.whole_dollar};
  answers(r);
  it203_income_columns(forms);
  deductions_to_taxable_income(r);
  tax_on_federal_column(r);
  allocated_taxes(r);
  payments_to_result(r);
  fill_preparer_block(forms, false);
  refresh_fee_total(forms);
}

}  // namespace ny94::recalc
