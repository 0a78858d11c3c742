// The statement form's commands in form entry: the sort dialog and the line
// commands handed to form entry's hooks.
#pragma once

namespace ny94::model {
struct Session;
}

namespace ny94::model {
struct Session;
}

namespace ny94::forms {

// The sort dialog (page 30 of the menu screens) over the statement; F2 sorts
// with the settings entered, Esc and F10 leave without sorting.
void sort_statement_dialog(model::Session& forms);

// Gives form entry's statement line commands their functions.
void install_statement_commands(model::Session& forms);

}  // namespace ny94::forms
