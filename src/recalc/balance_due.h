// The end of every full main return: the payments set against the total
// tax give the overpayment (with the part applied to next year's estimate
// and the refund) or the amount owed, and the estimated tax penalty then
// moves the one or the other.
#pragma once

namespace ny94::model {
struct Session;
}

namespace ny94::recalc {

// Overpayment, applied amount, refund and amount owed from the total tax
// and the total payments of the main return.  The applied amount is what
// the preparer entered, at most the overpayment.
void settle_balance(model::Session& forms);

// The penalty of the main return taken from the refund or added to the
// amount owed, with the penalty box marked while there is one.
void apply_penalty(model::Session& forms);

}  // namespace ny94::recalc
