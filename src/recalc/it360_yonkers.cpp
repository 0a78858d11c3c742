// The Yonkers part of the IT-360.1: the State tax the surcharge is figured
// on (as the resident or the nonresident return has it), the share of it
// that falls to the Yonkers resident period, and the 15% surcharge that the
// main return carries on its part-year Yonkers line.
#include <algorithm>

#include "model/session.h"
#include "recalc/arithmetic.h"
#include "recalc/it360_parts.h"
#include "recalc/record_access.h"

namespace ny94::recalc::it360 {
namespace {

namespace T = fields::IT3601;
namespace R = fields::IT201;
namespace N = fields::IT203;

constexpr double kSurchargeRate = 0.15;

constexpr fields::Field kResident[] = {T::res_net_state_tax, T::res_eic, T::res_tax_less_eic,
                                       T::res_property_credit, T::res_base};
constexpr fields::Field kNonresident[] = {T::nr_tax, T::nr_credits, T::nr_tax_less_credits, T::nr_other_taxes,
                                          T::nr_base};

template <size_t K>
void clear(uint8_t* u, const fields::Field (&lines)[K]) {
  for (const fields::Field f : lines) put(u, f, 0);
}

// On the IT-201: the net State tax less the earned income credit and the
// real property tax credit.
int64_t resident_base(uint8_t* u, const uint8_t* m) {
  put(u, T::res_net_state_tax, get(m, R::net_state_tax));
  put(u, T::res_eic, get(m, R::eic));
  put(u, T::res_tax_less_eic, less_floor(get(u, T::res_net_state_tax), get(u, T::res_eic)));
  put(u, T::res_property_credit, get(m, R::property_credit));
  put(u, T::res_base, less_floor(get(u, T::res_tax_less_eic), get(u, T::res_property_credit)));
  return get(u, T::res_base);
}

// On the IT-203: the tax of line 42 less the attachment's credits, plus its
// other taxes.
int64_t nonresident_base(uint8_t* u, const uint8_t* m) {
  put(u, T::nr_tax, get(m, N::tax_less_eic));
  put(u, T::nr_credits, get(m, N::att_credits));
  put(u, T::nr_tax_less_credits, less_floor(get(u, T::nr_tax), get(u, T::nr_credits)));
  put(u, T::nr_other_taxes, get(m, N::att_other_taxes));
  put(u, T::nr_base, get(u, T::nr_tax_less_credits) + get(u, T::nr_other_taxes));
  return get(u, T::nr_base);
}

}  // namespace

void yonkers_part(model::Session& forms, int main_form, bool wanted) {
  uint8_t* u = forms.screen.records.work.data();
  uint8_t* m = forms.screen.records.main.data();
  const char wd = forms.options.whole_dollar;
  const bool resident = main_form == R::kForm;
  clear(u, resident ? kNonresident : kResident);
  int64_t surcharge = 0;
  if (wanted) {
    const int64_t base = resident ? resident_base(u, m) : nonresident_base(u, m);
    // The ratio is shown as it comes out, below 0 after a loss in the
    // Yonkers period; such a period takes no share of the year's tax, since
    // a share below 0 would make the surcharge lower the return's tax.
    put(u, T::yon_ratio, ratio_of(get(u, T::yon_nyagi), get(u, T::fed_nyagi)));
    put(u, T::yon_allocated_base, percent_of(base, std::max<int64_t>(0, get(u, T::yon_ratio)), wd));
    surcharge = round_dollars(to_cent(get(u, T::yon_allocated_base) * kSurchargeRate), wd);
  } else {
    clear(u, resident ? kResident : kNonresident);
    put(u, T::yon_ratio, 0);
    put(u, T::yon_allocated_base, 0);
  }
  put(u, T::yon_surcharge, surcharge);
  store_unless_guarded(forms, main_form, m, resident ? R::yonkers_partyear : N::yonkers_partyear, surcharge);
}

}  // namespace ny94::recalc::it360
