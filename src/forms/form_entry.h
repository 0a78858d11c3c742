// Form entry: one copy of a form on screen, the cursor on one field, every
// key either typed into the field or a command of the loop.  Visits nest:
// each supporting copy the preparer opens is a visit of its own.
#pragma once

namespace ny94::model {
struct Session;
}

namespace ny94::forms {

// Runs form entry on a copy, the cursor on the stop of `start_field` (the
// first stop of page 1 when -1); returns when the preparer leaves it.
void form_entry(model::Session& forms, int copy_index, int start_field = -1);

// The commands form entry offers, for the menus that offer them too.
void forms_list(model::Session& forms);
void return_forms_jump(model::Session& forms);
void return_summary(model::Session& forms);

// Stops and pages of the form whose screen is current.
bool is_stop(const model::Session& forms, int field);
int first_stop(const model::Session& forms, int form, int page);
int last_stop(const model::Session& forms, int form, int page);
int page_of_field(const model::Session& forms, int form, int field);

}  // namespace ny94::forms
