// The form-entry menu (F5) and deleting forms from form entry.
#pragma once

namespace ny94::model {
struct Session;
}

namespace ny94::forms {

// 1 when the copy shown no longer exists afterwards (it was deleted).
int form_entry_menu(model::Session& forms, int form, int copy_number, int field, int copy_index);
int delete_from_entry(model::Session& forms, int form, int copy_number, int copy_index);

}  // namespace ny94::forms
