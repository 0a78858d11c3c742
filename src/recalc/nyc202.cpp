// The NYC-202 unincorporated business tax return: business income from the
// main return, the City's modifications, the allocation to the City, the
// deductions and the exemption, the 4% tax, the business tax credit and the
// balance due or overpayment.
#include <algorithm>
#include <initializer_list>

#include "model/activate.h"
#include "model/session.h"
#include "model/posting_area.h"
#include "recalc/arithmetic.h"
#include "recalc/business_identification.h"
#include "recalc/compute_form.h"
#include "recalc/record_access.h"

namespace ny94::recalc {
namespace {

namespace U = fields::NYC202;
namespace M = fields::IT201;

constexpr int kForm = U::kForm;
constexpr int kShortReturn = fields::IT200::kForm;

// The main return's income lines the business income schedule starts from
// lie at the same place on the IT-201 and the IT-203 (its federal column).
static_assert(fields::IT203::fed_business.offset == M::business.offset);
static_assert(fields::IT203::fed_farm.offset == M::farm.offset);
static_assert(fields::IT203::fed_othgains.offset == M::othgains.offset);
static_assert(fields::IT203::fed_rents.offset == M::rents.offset);

// Rates and percentages count hundredths of a percent and amounts count cents, so 500 here is 5%
// while 500000 below is five thousand dollars. A new constant has to follow the unit of the helper
// argument it is passed to.
constexpr int kContributionRate = 500;      // 5%
constexpr int kAllowanceRate = 2000;        // 20%
constexpr int64_t kAllowanceCap = 500000;   // $5,000.00
constexpr int kMaxDays = 365;
constexpr int kMaxMonths = 12;
constexpr int64_t kDailyExemption = 1370;   // $13.70
constexpr int64_t kMonthlyExemption = 41667;  // $416.67
constexpr int64_t kFullExemption = 500000;  // $5,000.00
constexpr int kTaxRate = 400;               // 4%
constexpr int64_t kWholeCreditTop = 60000;  // $600.00
constexpr int64_t kNoCreditFrom = 80000;    // $800.00
// Width of the range in which the credit shrinks, 20000 cents; business_tax_credit divides by it
// to get the share still allowed.
constexpr int64_t kCreditBand = kNoCreditFrom - kWholeCreditTop;
constexpr int64_t kWholeRatio = 10000;      // 100.00%

const BusinessFormFields kIdentification = {
    {U::fiscal_begin, "u.fNYC202.fiscal_begin"},
    {U::fiscal_end, "u.fNYC202.fiscal_end"},
    {U::ubtName, "u.fNYC202.ubtName"},
    {U::ubt_cname, "u.fNYC202.ubt_cname"},
    {U::ubt_caddr, "u.fNYC202.ubt_caddr"},
    {U::ubt_ccity, "u.fNYC202.ubt_ccity"},
    {U::ubtEID, "u.fNYC202.ubtEID"},
    {U::ubtPhone, "u.fNYC202.ubtPhone"},
    {U::ubtSSN1, "u.fNYC202.ubtSSN1"},
    {U::ubt_cprod, "u.fNYC202.ubt_cprod"},
    {U::ubtF1, "u.fNYC202.ubtF1"},
    {U::ubtF3_1, "u.fNYC202.ubtF3_1"},
    {U::ubtF3_2, "u.fNYC202.ubtF3_2"},
};

// What the steps of the return share. Results pass from step to step through the work record `u`,
// not through return values: a step stores a line and a later one reads it back with v(), so the
// order of calls matters. `m` is the main return and is only read here.
struct Nyc202 {
  model::Session& forms;
  uint8_t* u;
  const uint8_t* m;
  char wd;

  int64_t v(fields::Field f) const { return get(u, f); }
  void set(fields::Field f, int64_t value) { put(u, f, value); }
  bool guard(fields::Field f) const { return guarded(forms, kForm, f); }
  // Unlike set(), this respects a figure the preparer fixed. Callers that need the result go on
  // with the returned value, not with the one they passed in.
  int64_t keep(fields::Field f, int64_t value) { return store_unless_guarded(forms, kForm, u, f, value); }
  int64_t sum(std::initializer_list<fields::Field> lines) const {
    int64_t total = 0;
    for (const fields::Field f : lines) total += v(f);
    return total;
  }
};

void business_income(Nyc202& r) {
  // The short return has no business lines to read, so the four lines filled here stay as they are
  // in the record, and the sums below still run on them.
  if (r.forms.ret.copies.entries[0].form != kShortReturn) {
    r.keep(U::b1_profit, get(r.m, M::business) + get(r.m, M::farm));
    const int64_t count = read_slot(r.forms, posting::kBusinessSchedules);
    // A single schedule is stored as 0 and leaves the mark blank; two give 2 and an X. The mark
    // follows the value keep() returns, so it agrees with an overridden count.
    const int64_t schedules = r.keep(U::b2_schedules, count < 2 ? 0 : count);
    r.set(U::b2_several, schedules >= 2 ? 'X' : ' ');
    r.keep(U::b4_gain, get(r.m, M::othgains));
    r.keep(U::b6_rents, get(r.m, M::rents));
  }
  r.set(U::b5_gains, r.v(U::b3_gain) + r.v(U::b4_gain));
  r.set(U::b8_federal, r.sum({U::b6_rents, U::b7_other, U::b1_profit, U::b5_gains}));
  r.set(U::b10_total, r.v(U::b8_federal) - r.v(U::b9_outside));
  r.set(U::b12_additions, r.sum({U::b11a_taxes, U::b11e_lease, U::b11f_expenses, U::b11b_interest, U::b11c_gifts,
                                 U::b11d_acrs, U::b11g_other}));
  r.set(U::b14_subtractions,
        r.sum({U::b13e_refunds, U::b13a_depr, U::b13f_other, U::b13b_sales_tax, U::b13d_lease, U::b13c_interest}));
  r.set(U::b15_net, r.v(U::b12_additions) - r.v(U::b14_subtractions));
  // Neither this total nor the net modification is floored at zero, so a loss carries on into the
  // allocation.
  r.set(U::b16_total, r.v(U::b10_total) + r.v(U::b15_net));

  const int64_t limit = percent_of(r.v(U::b16_total), kContributionRate, r.wd);
  // The smaller of the gifts and 5% of the total: with a total of $40,000 and gifts of $3,000,
  // $2,000 is allowed. A loss makes the limit negative, and the outer max turns that into 0.
  r.keep(U::b18_allowed, std::max<int64_t>(0, std::min(r.v(U::b17_gifts), limit)));
  r.set(U::b19_income, r.v(U::b16_total) - r.v(U::b18_allowed));
  r.set(U::a1_income, r.v(U::b19_income));
}

// Schedule D: the average of the factors that the business has.
void allocation_percentage(Nyc202& r) {
  const int64_t property_city = r.sum({U::d1c_nyc, U::d1a_nyc, U::d1b_nyc});
  const int64_t property_all = r.sum({U::d1b_all, U::d1c_all, U::d1a_all});
  r.set(U::d1d_nyc, property_city);
  r.set(U::d1d_all, property_all);
  r.set(U::d1_percent, ratio_of(property_city, property_all));
  r.set(U::d2_percent, ratio_of(r.v(U::d2_nyc), r.v(U::d2_all)));
  r.set(U::d3_percent, ratio_of(r.v(U::d3_nyc), r.v(U::d3_all)));

  // A factor counts when either of its two amounts is nonzero, so one with nothing in the City
  // still counts, as 0%, and lowers the average. A factor with both amounts zero is left out of
  // the divisor.
  int factors = property_city != 0 || property_all != 0 ? 3 : 2;
  if (r.v(U::d2_nyc) == 0 && r.v(U::d2_all) == 0) --factors;
  if (r.v(U::d3_nyc) == 0 && r.v(U::d3_all) == 0) --factors;
  const int64_t total = r.sum({U::d1_percent, U::d2_percent, U::d3_percent});
  r.set(U::d4_total, total);
  // The percentages are already scaled by 10000, so the divisor is scaled too. Factors of 50.00%
  // and 25.00% with the third absent give 7500 over 20000, or 37.50%. With no factors the division
  // is skipped.
  r.set(U::d5_percent, factors == 0 ? 0 : ratio_of(total, factors * kWholeRatio));

  // An overridden percentage leaves both method marks alone as well. Otherwise a nonzero average
  // selects the formula and clears the books mark; without one, the books mark gives 0% and its
  // absence gives 100%.
  if (!r.guard(U::a2_percent)) {
    if (r.v(U::d5_percent) != 0) {
      r.set(U::a2_formula, 'X');
      r.set(U::a2_books, ' ');
      r.set(U::a2_percent, r.v(U::d5_percent));
    } else {
      r.set(U::a2_formula, ' ');
      r.set(U::a2_percent, r.v(U::a2_books) == 'X' ? 0 : kWholeRatio);
    }
  }

  // Tested after the block above, which may have just cleared the mark. On the books method the
  // whole income passes to the total and the realty lines are zeroed.
  if (r.v(U::a2_books) == 'X') {
    for (const fields::Field f : {U::a3_realty, U::a4_balance, U::a5_allocated, U::a6_realty}) r.set(f, 0);
    r.keep(U::a7_total, r.v(U::a1_income));
  } else {
    r.set(U::a4_balance, r.v(U::a1_income) - r.v(U::a3_realty));
    // Realty is taken out before the percentage and its own line added back unallocated. Income of
    // $100,000, less $10,000, at 37.50% is $33,750; with $4,000 on the sixth line the total is
    // $37,750.
    r.set(U::a5_allocated, percent_of(r.v(U::a4_balance), r.v(U::a2_percent), r.wd));
    r.keep(U::a7_total, r.v(U::a6_realty) + r.v(U::a5_allocated));
  }
}

void deductions_and_exemption(Nyc202& r) {
  // Schedule E: the loss carried forward that is still available.
  r.set(U::e6_deducted, r.sum({U::e5_amount, U::e3_amount, U::e4_amount}));
  r.set(U::e8_total, r.v(U::e6_deducted) + r.v(U::e7_expired));
  r.set(U::e9_available, less_floor(r.v(U::e2_loss), r.v(U::e8_total)));
  r.set(U::e10_income, r.v(U::a7_total));
  // The loss used is limited to the income, so $20,000 available against $15,000 deducts $15,000.
  // Negative income deducts nothing.
  r.keep(U::e11_deduction, std::max<int64_t>(0, std::min(r.v(U::e9_available), r.v(U::e10_income))));
  r.set(U::a8_nol, r.v(U::e11_deduction));
  r.set(U::a9_balance, r.v(U::a7_total) - r.v(U::a8_nol));

  if (!r.guard(U::a10_allowance)) {
    const int64_t balance = r.v(U::a9_balance);
    const int64_t twenty_percent = percent_of(balance, kAllowanceRate, r.wd);
    // The least of the claim, 20% of the balance and the cap: $6,000 claimed on $40,000 gives
    // $5,000. A negative balance is handled first, since its 20% would otherwise be the minimum.
    r.set(U::a10_allowance, balance < 0 ? 0 : std::min({r.v(U::a10_claimed), twenty_percent, kAllowanceCap}));
  }
  r.set(U::a11_balance, r.v(U::a9_balance) - r.v(U::a10_allowance));

  if (!r.guard(U::a12_exemption)) {
    const int64_t days = std::min<int64_t>(r.v(U::a12_days), kMaxDays);
    const int64_t months = std::min<int64_t>(r.v(U::a12_months), kMaxMonths);
    r.set(U::a12_days, days);
    r.set(U::a12_months, months);
    // Days take precedence over months, and the months are then cleared so that the record shows
    // one basis. Before rounding, 100 days give $1,370.00 and 6 months $2,500.02; with neither
    // entered, the full exemption applies.
    if (days > 0) {
      r.set(U::a12_months, 0);
      r.set(U::a12_exemption, round_dollars(days * kDailyExemption, r.wd));
    } else if (months > 0) {
      r.set(U::a12_exemption, round_dollars(months * kMonthlyExemption, r.wd));
    } else {
      r.set(U::a12_exemption, kFullExemption);
    }
  }
  r.set(U::a13_taxable, r.v(U::a11_balance) - r.v(U::a12_exemption));
  // Posted before the first installment computation in compute_nyc202, which takes it from this
  // slot. It may be negative; the tax step charges nothing then.
  write_slot(r.forms, posting::kBusinessTaxableIncome, r.v(U::a13_taxable));
}

// Tax of $600 or less is wholly credited, from $800 on nothing; between
// them the credit falls in step with the tax.
int64_t business_tax_credit(int64_t tax, char wd) {
  if (tax <= kWholeCreditTop) return tax;
  // A tax of $700 is halfway through the band, so the ratio is 50.00% and the credit $350. At $600
  // the ratio would be 100%, so the credit does not jump there.
  if (tax < kNoCreditFrom) return percent_of(tax, ratio_of(kNoCreditFrom - tax, kCreditBand), wd);
  return 0;
}

void tax_and_payments(Nyc202& r) {
  const int64_t taxable = r.v(U::a13_taxable);
  r.set(U::a14_tax, taxable > 0 ? percent_of(taxable, kTaxRate, r.wd) : 0);
  // The sales tax that business_income subtracted from income is added here to the tax itself,
  // unless the preparer fixed the line.
  r.keep(U::a15_addback, r.v(U::b13b_sales_tax));
  r.set(U::a16_total, r.v(U::a14_tax) + r.v(U::a15_addback));
  r.set(U::credit, r.keep(U::a17_credit, business_tax_credit(r.v(U::a16_total), r.wd)));

  r.set(U::a18_tax, r.v(U::a16_total) - r.v(U::a17_credit));
  r.set(U::a21_net, r.v(U::a18_tax) - r.v(U::a19_sales_credit) - r.v(U::a20_credits));
  const int64_t net = r.v(U::a21_net);
  const int64_t prepaid = r.v(U::a22_prepaid);
  // At most one of the two lines is nonzero, and both are 0 when net equals prepaid. The net tax
  // is not floored, so credits above the tax become part of the overpayment.
  r.set(U::a23_due, net >= prepaid ? net - prepaid : 0);
  r.set(U::a24_overpaid, prepaid >= net ? prepaid - net : 0);
  // The amount to credit forward is an entry, cut down to the overpayment so that the refund below
  // cannot go negative.
  r.set(U::a25_credited, std::min(r.v(U::a25_credited), r.v(U::a24_overpaid)));
  r.set(U::a26_refund, r.v(U::a24_overpaid) - r.v(U::a25_credited));
  // Only the part credited forward is posted, not the whole overpayment; the second installment
  // computation follows this step.
  write_slot(r.forms, posting::kBusinessOverpayment, r.v(U::a25_credited));
}

void totals(Nyc202& r) {
  r.set(U::a30_total, r.sum({U::a27_interest, U::a28_charges, U::a29_penalty}));
  r.set(U::a31_remit, r.v(U::a30_total) + r.v(U::a23_due));
  r.set(U::payment, r.v(U::a31_remit));

  // Schedule C column totals.
  r.set(U::in_rent, r.sum({U::in4_rent, U::in3_rent, U::in2_rent, U::in1_rent}));
  r.set(U::in_employees, r.sum({U::in4_employees, U::in3_employees, U::in2_employees, U::in1_employees}));
  r.set(U::in_wages, r.sum({U::in1_wages, U::in4_wages, U::in3_wages, U::in2_wages}));
  r.set(U::out_rent, r.sum({U::out4_rent, U::out3_rent, U::out2_rent, U::out1_rent}));
  r.set(U::out_employees, r.sum({U::out4_employees, U::out3_employees, U::out2_employees, U::out1_employees}));
  r.set(U::out_wages, r.sum({U::out2_wages, U::out1_wages, U::out4_wages, U::out3_wages}));
}

Nyc202 activated(model::Session& forms) {
  model::activate_form_record(forms.screen, kForm);
  return {forms, forms.screen.records.work.data(), forms.screen.records.main.data(), forms.options.whole_dollar};
}

}  // namespace

void compute_nyc202(model::Session& forms) {
  // The record is activated before any step reads it, and `r` keeps a pointer into the work area
  // throughout, so whatever runs between the steps must leave this form's record there.
  Nyc202 r = activated(forms);
  fill_business_identification(forms, kIdentification);
  business_income(r);
  allocation_percentage(r);
  deductions_and_exemption(r);
  // The NYC-5UB takes the taxable income, then the overpayment; each time
  // the work area holds this form's record again afterwards.
  compute_installments_for(forms, kForm);
  tax_and_payments(r);
  compute_installments_for(forms, kForm);
  totals(r);
}

}  // namespace ny94::recalc
