// The parts of the IT-360.1 (change of City resident status) that follow
// its income table: the City resident tax of the City period and the
// Yonkers surcharge of the Yonkers period.  Both work on the form's record
// in the work area.
#pragma once
#include <cstdint>

namespace ny94::model {
struct Session;
}

namespace ny94::recalc::it360 {

// To the nearest cent, halves away from zero, in double precision.
int64_t to_cent(double amount);

// The City part, and its three postings; when `wanted` is false every
// computed line of it and the postings are 0.
void city_part(model::Session& forms, bool wanted);

// The Yonkers part and the surcharge it writes into the main return
// (`main_form` 1 or 3); when `wanted` is false its lines and the surcharge
// are 0.
void yonkers_part(model::Session& forms, int main_form, bool wanted);

}  // namespace ny94::recalc::it360
