// Form 8: the wages of an employee who worked both in and out of New York
// State, allocated to the State by the days worked there.  Both columns of
// the IT-203's wage line come from here.
#include "model/activate.h"
#include "model/session.h"
#include "recalc/arithmetic.h"
#include "recalc/compute_form.h"
#include "recalc/record_access.h"

namespace ny94::recalc {
namespace {

namespace W = fields::IT203WA;
namespace L = fields::IT203;

}  // namespace

void allocate_wages(model::Session& forms) {
  model::activate_form_record(forms.screen, W::kForm);
  uint8_t* u = forms.screen.records.work.data();
  auto v = [u](fields::Field f) { return get(u, f); };
  auto set = [u](fields::Field f, int64_t value) { put(u, f, value); };

  set(W::days_not_worked,
      v(W::weekend_days) + v(W::holidays) + v(W::sick_days) + v(W::vacation_days) + v(W::other_days));
  set(W::days_worked, less_floor(v(W::total_days), v(W::days_not_worked)));
  set(W::days_in_state, less_floor(v(W::days_worked), v(W::days_outside)));
  set(W::ratio, ratio_of(v(W::days_in_state), v(W::days_worked)));
  set(W::allocated_wages, percent_of(v(W::wages_to_allocate), v(W::ratio), forms.options.whole_dollar));
  set(W::ny_wages, v(W::allocated_wages) + v(W::other_ny_wages));

  uint8_t* m = forms.screen.records.main.data();
  put(m, L::fed_wages, v(W::fed_wages));
  put(m, L::nys_wages, v(W::ny_wages));
}

}  // namespace ny94::recalc
