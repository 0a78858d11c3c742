#include "recalc/attachment_credits.h"

#include <iterator>

#include "model/session.h"
#include "model/posting_area.h"
#include "recalc/arithmetic.h"
#include "recalc/credit_steps.h"
#include "recalc/record_access.h"

namespace ny94::recalc {
namespace {

// The resident attachment's fields serve both: the lines below lie at the
// same places on the nonresident one.
namespace A = fields::IT201ATT;
namespace N = fields::IT203ATT;
#define NY94_SAME_LINE(name) static_assert(A::name.offset == N::name.offset && A::name.index == N::name.index)
NY94_SAME_LINE(lump_tax);
NY94_SAME_LINE(jur_credit);
NY94_SAME_LINE(jur_recapture);
NY94_SAME_LINE(accum_credit);
NY94_SAME_LINE(invest_credit);
NY94_SAME_LINE(solar_credit);
NY94_SAME_LINE(mortgage_credit);
NY94_SAME_LINE(other_credits);
NY94_SAME_LINE(total_credits);
NY94_SAME_LINE(recapture);
NY94_SAME_LINE(recap_credit);
NY94_SAME_LINE(net_recapture);
NY94_SAME_LINE(minimum_tax);
#undef NY94_SAME_LINE

// The credit lines the minimum income tax takes off the tax, in the order
// of their slots.
constexpr fields::Field kPostedCredits[] = {A::jur_credit, A::accum_credit, A::invest_credit, A::solar_credit,
                                            A::other_credits};
static_assert(std::size(kPostedCredits) == std::size(posting::kAttachmentCredits));

}  // namespace

void attachment_credits(model::Session& forms, int form, fields::Field main_total, fields::Field city_mintax) {
  uint8_t* u = forms.screen.records.work.data();
  auto v = [u](fields::Field f) { return get(u, f); };
  auto set = [u](fields::Field f, int64_t value) { put(u, f, value); };

  if (compute_child(forms, fields::IT112R::kForm, form)) {
    set(A::jur_credit, read_slot(forms, posting::kOtherStateCredit));
    store_unless_guarded(forms, form, u, A::jur_recapture, read_slot(forms, posting::kOtherStateRemainder));
  }
  set(A::total_credits, v(A::jur_credit) + v(A::accum_credit) + v(A::invest_credit) + v(A::solar_credit) +
                            v(A::mortgage_credit) + v(A::other_credits));
  put(forms.screen.records.main.data(), main_total, v(A::total_credits));

  if (compute_child(forms, fields::IT220::kForm, form)) {
    set(A::minimum_tax, read_slot(forms, posting::kStateMinimumTax));
    set(city_mintax, read_slot(forms, posting::kCityMinimumTax));
  } else {
    set(city_mintax, 0);  // computed only by the minimum tax form
  }

  set(A::net_recapture, less_floor(v(A::recapture), v(A::recap_credit)));
}

void post_attachment_lines(model::Session& forms) {
  const uint8_t* u = forms.screen.records.work.data();
  for (size_t i = 0; i < std::size(kPostedCredits); ++i)
    write_slot(forms, posting::kAttachmentCredits[i], get(u, kPostedCredits[i]));
  write_slot(forms, posting::kLumpSumTax, get(u, A::lump_tax));
}

}  // namespace ny94::recalc
