// The field editor: edits one field's text in place on the screen, stores
// the typed value when the field is left, and the checks run after it.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace ny94::widgets {

struct Widgets;

// Edits field `field` of the current tables.  Returns the key code of the
// exit key that ended input, or the negated code of a command key.
int field_input(Widgets& f, int field);

// The field input without the keyboard: `typed` goes into the emptied field
// key by key as the preparer would type it, and is stored as leaving the
// field stores it.  0 stored; kNotTaken when a character is not one the
// field takes or runs past its last place; else the number of the message
// the editor showed (2: an amount the record cannot hold, 29: a line with a
// supporting form).  The checks of validate_field come after it.
constexpr int kNotTaken = -1;
int type_into_field(Widgets& f, int field, std::string_view typed);

// 1 = accepted, 0 = rejected (its message has been shown).
int validate_field(Widgets& f, int form, int field);

// Converts typed amount text to the stored 32-bit value for field kind
// `kind` (type code 0 .. 15).
int32_t amount_text_to_value(std::string_view text, int kind);

// Runs the dialog on menu page `page`: returns the command key that ended
// it, or editor.dialog_exit_code when Tab/Enter wraps round.
int dialog_entry(Widgets& f, int page);

// What a key means to the field being edited.
enum class KeyClass { kCommand, kDigit, kLetter, kSpace, kPunctuation, kExit, kEdit };
KeyClass classify_key(const Widgets& f, int field_width, int key);

// Brings the text of an amount field (its full width) to the shape it is
// stored from: right-justified with exactly two decimals, or ending in a
// bare "." for whole-dollar fields; rounded to whole dollars when asked (kinds
// "$" and "Z" only).  Text that does not fit becomes a row of "*".
void normalise_amount_text(std::string& text, int kind, bool whole_dollar);

// Whether the text typed into an amount field of kind `kind` (4 and up) can
// be stored: after normalising it fits the field, and its value lies within
// the 32 bits of the record (-21,474,836.48 to 21,474,836.47).
bool amount_fits(std::string text, int kind, bool whole_dollar);

}  // namespace ny94::widgets
