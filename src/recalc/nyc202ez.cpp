// The NYC-202EZ, the short unincorporated business tax return of a business
// carried on only in the City: its income from the main return, and the
// limit by months of business below which the short form may be filed.
#include <algorithm>
#include <initializer_list>
#include <array>

#include "model/activate.h"
#include "model/session.h"
#include "model/posting_area.h"
#include "recalc/business_identification.h"
#include "recalc/compute_form.h"
#include "recalc/record_access.h"

namespace ny94::recalc {
namespace {

namespace Z = fields::NYC202EZ;
namespace M = fields::IT201;

constexpr int kForm = Z::kForm;
constexpr int kShortReturn = fields::IT200::kForm;

static_assert(fields::IT203::fed_business.offset == M::business.offset);
static_assert(fields::IT203::fed_othgains.offset == M::othgains.offset);
static_assert(fields::IT203::fed_rents.offset == M::rents.offset);

constexpr int64_t kIncomeCeiling = 2500000;  // $25,000.00
constexpr int64_t kLeeway = 10000;           // $100.00
constexpr int kMaxMonths = 12;
// The income limit of a business carried on for 1 to 12 months.
constexpr std::array<int64_t, kMaxMonths> kLimitByMonths = {
    1927100, 1979100, 2031300, 2083400, 2135500, 2187500, 2239600, 2291600, 2343800, 2395900, 2447900, 2500000};

const BusinessFormFields kIdentification = {
    {Z::fiscal_begin, "u.fNYC202EZ.fiscal_begin"},
    {Z::fiscal_end, "u.fNYC202EZ.fiscal_end"},
    {Z::ubzName, "u.fNYC202EZ.ubzName"},
    {Z::ubz_cname, "u.fNYC202EZ.ubz_cname"},
    {Z::ubz_caddr, "u.fNYC202EZ.ubz_caddr"},
    {Z::ubz_ccity, "u.fNYC202EZ.ubz_ccity"},
    {Z::ubzEID, "u.fNYC202EZ.ubzEID"},
    {Z::ubzPhone, "u.fNYC202EZ.ubzPhone"},
    {Z::ubzSSN1, "u.fNYC202EZ.ubzSSN1"},
    {Z::ubz_cprod, "u.fNYC202EZ.ubz_cprod"},
    {Z::ubz_cbus, "u.fNYC202EZ.ubz_cbus"},
    {Z::ubzA, "u.fNYC202EZ.ubzA"},
    {Z::ubzZip, "u.fNYC202EZ.ubzZip"},
};

// Lines 10 to 13 (the prepayments and the refund) go when the short form
// does not apply, and with them the overpayment it handed on.
void clear_payment_lines(model::Session& forms, uint8_t* u) {
  for (const fields::Field f : {Z::prepaid, Z::credited, Z::refund, Z::from_1993}) put(u, f, 0);
  write_slot(forms, posting::kBusinessOverpayment, 0);
}

}  // namespace

void compute_nyc202ez(model::Session& forms) {
  model::activate_form_record(forms.screen, kForm);
  uint8_t* u = forms.screen.records.work.data();
  const uint8_t* m = forms.screen.records.main.data();
  const auto keep = [&](fields::Field f, int64_t v) { return store_unless_guarded(forms, kForm, u, f, v); };
  fill_business_identification(forms, kIdentification);

  if (forms.ret.copies.entries[0].form != kShortReturn) {
    keep(Z::l1_profit, get(m, M::business));
    keep(Z::l3_gain, get(m, M::othgains));
    keep(Z::l4_rents, get(m, M::rents));
  }
  put(u, Z::l6_total, get(u, Z::l2_farm) + get(u, Z::l3_gain) + get(u, Z::l5_other) + get(u, Z::l4_rents));
  keep(Z::l7_taxes, read_slot(forms, posting::kBusinessIncomeTaxes));
  const int64_t income = get(u, Z::l6_total) + get(u, Z::l7_taxes) + get(u, Z::l1_profit);
  put(u, Z::l8_income, income);
  write_slot(forms, posting::kBusinessTaxableIncome, income);
  compute_installments_for(forms, kForm);

  if (income > kIncomeCeiling) {
    put(u, Z::months, 0);
    put(u, Z::limit, 0);
    clear_payment_lines(forms, u);
  } else {
    const int months = std::min<int64_t>(get(u, Z::months), kMaxMonths);
    put(u, Z::months, months);
    if (months >= 1) put(u, Z::limit, kLimitByMonths[static_cast<size_t>(months - 1)]);
    if (income - get(u, Z::limit) <= kLeeway) {
      put(u, Z::credited, std::min(get(u, Z::credited), get(u, Z::prepaid)));
      put(u, Z::refund, get(u, Z::prepaid) - get(u, Z::credited));
      write_slot(forms, posting::kBusinessOverpayment, get(u, Z::credited));
    } else {
      clear_payment_lines(forms, u);
    }
  }
  compute_installments_for(forms, kForm);
}

}  // namespace ny94::recalc
