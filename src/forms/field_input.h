// The field editor: edits one field's text in place on the screen, stores
// the typed value when the field is left, and the checks run after it.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace ny94::forms {

struct Forms;

// Edits field `field` of the current tables.  Returns the key code of the
// exit key that ended input, or the negated code of a command key.
int field_input(Forms& f, int field);

// 1 = accepted, 0 = rejected (its message has been shown).
int validate_field(Forms& f, int form, int field);

// Converts typed amount text to the stored 32-bit value for field kind
// `kind` (type code 0 .. 15).
int32_t amount_text_to_value(std::string_view text, int kind);

// Runs the dialog on menu page `page`: returns the command key that ended
// it, or editor.dialog_exit_code when Tab/Enter wraps round.
int dialog_entry(Forms& f, int page);

}  // namespace ny94::forms
