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
// tax to the form's `city_mintax`.
void attachment_credits(model::Session& forms, int form, fields::Field main_total, fields::Field city_mintax);

// The attachment's last step, with its record in the work area: posts the
// credits that the minimum income tax takes off and the lump-sum tax that
// the credit for tax paid elsewhere and the minimum income tax add.  The
// forms below the attachment, computed before this, see what the previous
// computation posted.
void post_attachment_lines(model::Session& forms);

}  // namespace ny94::recalc
