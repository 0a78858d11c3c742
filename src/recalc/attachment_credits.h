// The first lines of the two attachments (IT-201-ATT, form 5, and
// IT-203-ATT, form 7), which lie alike on both: the credit for tax paid to
// another jurisdiction, the credit total handed to the main return, the
// minimum income tax and the net recapture.
#pragma once
#include "ny94/fields.h"

namespace ny94::model {
struct Session;
}

namespace ny94::recalc {

// Computes those lines on the attachment `form` in the work area: the
// total goes to `main_total` of the main return, the City minimum income
// tax to the form's `city_mintax`.  Every slot is posted as soon as its
// line is final, before the form that reads it is computed, so that one
// recalculation suffices.
void attachment_credits(model::Session& forms, int form, fields::Field main_total, fields::Field city_mintax);

}  // namespace ny94::recalc
