// How printed forms show field values: by type letter, with thousands
// separators for amounts, and the two four-decimal forms of ratios.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "screen/screenfile.h"

namespace ny94::print {

// Inserts "," before every fourth digit counted from the last ".", blank or
// "-", and pads on the left to one character more than the text.  With
// whole dollars the cents are dropped first (the text ends with the point).
std::string with_thousands(std::string text, bool whole_dollars);
// A field's value as the layout prints it (field type letters A B Y I $ Z
// % @ X N); an unbound field prints nothing.
std::string field_text(const screen::FieldDesc& field, bool whole_dollars);
// A ratio with four implied decimals: 6850 gives " .6850", 10000 "1.0000",
// 0 nothing.
std::string four_decimals(int32_t value);
// The short form: 6850 gives ".68   ", 10000 "  1.00", 0 nothing.
std::string four_decimals_short(int32_t value);
// The 32-bit value of a bound field (0 when unbound).
int32_t field_value32(const screen::FieldDesc& field);
// True when a field counts as empty for the empty-page test.
bool field_empty(const screen::FieldDesc& field);

}  // namespace ny94::print
