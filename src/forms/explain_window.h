// Alt+E in form entry: the window "How this amount is computed" for the
// line under the cursor.
#pragma once

namespace ny94::model {
struct Session;
}

namespace ny94::forms {

// A line of the return the preparer chose in the window.
struct ChosenLine {
  int copy = -1;    // -1: the window was closed with Esc
  int field = 0;
};

// Recomputes the return, explains line `field` of copy `copy` (the rule,
// then its inputs with their form, line and value) and lets the preparer
// pick an input with the arrows and Enter; Esc closes the window.  The
// screen under the window is put back.
ChosenLine explain_window(model::Session& forms, int copy, int field);

}  // namespace ny94::forms
