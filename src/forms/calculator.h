// The calculator: a pop-up adding machine for the field under the cursor,
// page 7 of the menu screens, opened with "+" in form entry or from the
// form-entry menu.  Its arithmetic is in calculator_math.h.
#pragma once
#include <cstdint>

namespace ny94::model {
struct Session;
}

namespace ny94::forms {

struct CalculatorClose {
  bool store = false;  // "Save R": write `value` into the field
  int32_t value = 0;   // cents, rounded to whole dollars when the option is "Y"
};

// Runs the calculator on field `field` of the current form.  Num Lock, the
// whole-dollar option and the return-saved flag are as they were when it
// closes.
CalculatorClose run_calculator(model::Session& f, int field);

// Writes the calculator's value into field `field` of `form` by the field's
// kind: amounts in cents, "N" in whole units, other kinds nothing.  1 when
// a value was stored, 0 when not (a refusal shows its message).
int store_calculator_value(model::Session& f, int form, int field, int32_t value);

// Form entry's calculator: runs it and stores what "Save R" gives; the
// caller redraws form entry.
void calculator(model::Session& f, int field);

}  // namespace ny94::forms
