// The eight household members are typed on the main return or on the real
// property tax credit form; whichever is on screen leads.
#pragma once

namespace ny94::model {
struct Session;
}

namespace ny94::recalc {

// While the real property tax credit form is on screen (its record in the
// work area): the members come over from the main return the first time
// the form is computed, when its dependent boxes are still both blank;
// after that the form's rows go to the main return.
void keep_household_table_from_credit(model::Session& forms);

}  // namespace ny94::recalc
