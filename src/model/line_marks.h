// Lines backed by detail: the copy attached to a line takes its line label
// from the line as the page shows it, so that lists and statement headings
// name the line where the copy now hangs.
#pragma once

namespace ny94::model {

struct Session;

// For every line of page `page` of form `form` (whose screen is the loaded
// one) that carries an attached copy, copies the field's code string into
// that copy's line label.
void refresh_line_labels(Session& forms, int form, int page);

}  // namespace ny94::model
