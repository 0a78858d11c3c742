// The limits of the screen file format and of the program's buffers, checked
// on a parsed screen source.
#pragma once
#include <cstddef>

#include "diagnostics.h"
#include "screen_source.h"

namespace ny94::data {

constexpr int kHighestFormPage = 255;
constexpr int kHighestMenuPage = 49;
constexpr size_t kMaxLines = 256;
constexpr size_t kMaxFields = 256;
constexpr int kMaxWidth = 127;
// Row 1 is the title line: the version label and title code stand left of
// column 20 on page 1, the clock right of column 65.
constexpr int kTitleAreaFirst = 20;
constexpr int kTitleAreaLast = 65;

// Checks positions, texts, counts, buffer sizes, field names and the record
// layout, and gives every field of a form its record offset.
void check_screen(ScreenSource& s, Diagnostics& d);

}  // namespace ny94::data
