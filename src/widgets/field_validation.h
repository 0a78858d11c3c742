// The checks run on a field after it is left (form pages and dialogs share
// some of them), and the stored text of text and character fields.
#pragma once
#include <string>
#include <string_view>

#include "screen/screenfile.h"

namespace ny94::widgets {

// The two-digit tax year: dates before 01-01-94 are not of this year.
constexpr int kTaxYear = 94;

// A text field's width characters, or the one character of a "B" or "Y"
// field (a NUL shows as a blank); empty for other kinds and unbound fields.
std::string stored_text(const screen::FieldDesc& d);
// Writes text back, blank-padded to the field (with the text field's NUL).
void store_text(screen::FieldDesc& d, std::string_view text);

enum class DateForm { kMonthDayYear, kMonthYear };
bool date_ok(std::string_view text, DateForm form);

// Checks shared by form pages and dialogs: 0 accepted, else the number of
// the message that rejects the field.
int check_box(screen::FieldDesc& d);                    // "X", blank or "_"
int check_digit_up_to(screen::FieldDesc& d, char top);  // "1" .. top

}  // namespace ny94::widgets
