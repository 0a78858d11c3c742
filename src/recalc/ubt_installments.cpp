// The NYC-5UB declaration of estimated unincorporated business tax: 4% of
// the estimated income, spread over the installments still due after the
// requirement to declare was met, less the 1994 overpayment credited to it.
#include <algorithm>
#include <array>
#include <cmath>

#include "model/activate.h"
#include "model/session.h"
#include "model/posting_area.h"
#include "recalc/arithmetic.h"
#include "recalc/compute_form.h"
#include "recalc/record_access.h"

namespace ny94::recalc {
namespace {

namespace E = fields::NYC5UB;

constexpr int kForm = E::kForm;
constexpr int kTaxRate = 400;  // 4%

struct Installment {
  fields::Field due, applied, pay;
};
constexpr std::array<Installment, 4> kInstallments = {{
    {E::april_due, E::april_applied, E::april_pay},
    {E::june_due, E::june_applied, E::june_pay},
    {E::september_due, E::september_applied, E::september_pay},
    {E::january_due, E::january_applied, E::january_pay},
}};

int64_t four_percent(int64_t income, char wd) { return income > 0 ? percent_of(income, kTaxRate, wd) : 0; }

// The patterns by the date the requirement to declare was first met: the
// first installment due and the amount of each installment.
enum class Share { quarter, half, third, whole };
struct Pattern {
  fields::Field box;
  size_t first;
  Share share;
};
constexpr std::array<Pattern, 4> kPatterns = {{
    {E::from_april, 0, Share::quarter},
    {E::from_september, 2, Share::half},
    {E::from_june, 1, Share::third},
    {E::january_only, 3, Share::whole},
}};

const Pattern* marked_pattern(const uint8_t* e) {
  for (const Pattern& p : kPatterns) {
    if (get(e, p.box) == 'X') return &p;
  }
  return nullptr;
}

int64_t installment_amount(int64_t tax, Share share, char wd) {
  switch (share) {
    case Share::quarter: return percent_of(tax, 2500, wd);
    case Share::half: return percent_of(tax, 5000, wd);
    case Share::third: return static_cast<int64_t>(std::llround(tax / 3.0));  // to the cent
    case Share::whole: break;
  }
  return tax;
}

// The installments before the first one due are 0, the others the amount,
// and the last one takes what the others leave.  An installment line keeps
// an overridden figure.
void spread(model::Session& forms, uint8_t* e, const Pattern* pattern) {
  const auto keep = [&](fields::Field f, int64_t v) { return store_unless_guarded(forms, kForm, e, f, v); };
  if (!pattern) {
    put(e, E::installment, 0);
    for (const Installment& i : kInstallments) keep(i.due, 0);
    return;
  }
  const int64_t tax = get(e, E::installment_tax);
  const int64_t amount = installment_amount(tax, pattern->share, forms.options.whole_dollar);
  put(e, E::installment, amount);
  int64_t spread_so_far = 0;
  for (size_t k = 0; k + 1 < kInstallments.size(); ++k) {
    const int64_t due = keep(kInstallments[k].due, k < pattern->first ? 0 : amount);
    if (k >= pattern->first) spread_so_far += due;
  }
  keep(kInstallments.back().due, less_floor(tax, spread_so_far));
}

// The overpayment goes to the installments in their order, each taking up
// to its own amount.
void apply_overpayment(uint8_t* e, bool any_pattern) {
  int64_t left = get(e, E::overpayment);
  for (const Installment& i : kInstallments) {
    if (!any_pattern) {
      put(e, i.applied, 0);
      put(e, i.pay, 0);
      continue;
    }
    const int64_t due = get(e, i.due);
    const int64_t applied = std::clamp<int64_t>(left, 0, std::max<int64_t>(due, 0));
    left -= applied;
    put(e, i.applied, applied);
    put(e, i.pay, due - applied);
  }
}

}  // namespace

void compute_ubt_installments(model::Session& forms) {
  model::activate_form_record(forms.screen, kForm);
  uint8_t* e = forms.screen.records.work.data();
  const char wd = forms.options.whole_dollar;

  if (get(e, E::import) == 'X') {
    put(e, E::import, ' ');
    const auto shared = [&](posting::TextSlot t) {
      return text(slot(forms, t.position), fields::Field{-1, 0, 'A', static_cast<uint8_t>(t.width)});
    };
    put_text(e, E::fiscal_begin, shared(posting::kBusinessPeriodBegin));
    put_text(e, E::fiscal_end, shared(posting::kBusinessPeriodEnd));
    const int64_t income = read_slot(forms, posting::kBusinessTaxableIncome);
    put(e, E::taxable_income, income);
    put(e, E::installment_income, income);
  }
  put(e, E::estimated_tax, four_percent(get(e, E::taxable_income), wd));
  put(e, E::installment_tax, four_percent(get(e, E::installment_income), wd));

  const Pattern* pattern = marked_pattern(e);
  spread(forms, e, pattern);
  put(e, E::overpayment, read_slot(forms, posting::kBusinessOverpayment));
  apply_overpayment(e, pattern != nullptr);
  put(e, E::balance, less_floor(get(e, E::installment_tax), get(e, E::overpayment)));
}

}  // namespace ny94::recalc
