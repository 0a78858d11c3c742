// F6 on a line: the supporting copy the preparer enters from it.
#pragma once

namespace ny94::model {
struct Session;
}

namespace ny94::model {
struct Session;
}

namespace ny94::forms {

// The copy to enter for line `line` of copy `copy` (> 0): the copy attached
// there, a new one attached, or one chosen from the copies of a multi-copy
// form; 0 or -1 when there is nothing to enter, -2 when a message was shown.
int supporting_form_for_line(model::Session& forms, int copy, int line);

}  // namespace ny94::forms
