// Typed amounts: the shape the text is brought to before it is stored, and
// its conversion to the 32-bit value.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "widgets/field_input.h"
#include "screen/screenfile.h"
#include "screen/text.h"

namespace ny94::widgets {

namespace {

bool whole_dollar_kind(int kind) { return kind >= screen::kTypeDollars; }

bool scaled_kind(int kind) {
  return kind == screen::kTypeMoney || kind == screen::kTypePercent || kind == screen::kTypeZero ||
         kind == screen::kTypeAt || whole_dollar_kind(kind);
}

void fill_stars(std::string& text) { std::fill(text.begin(), text.end(), '*'); }

void right_justify(std::string& text) {
  const size_t last = text.find_last_not_of(' ');
  if (last == std::string::npos) return;
  const size_t keep = last + 1;
  text = std::string(text.size() - keep, ' ') + text.substr(0, keep);
}

// Makes room at the right and writes `tail` there; a text without the
// leading blanks for it overflows.
void shift_left_and_end_with(std::string& text, std::string_view tail) {
  if (screen::shift_left(text, static_cast<int>(tail.size())) != 0) {
    fill_stars(text);
    return;
  }
  text.replace(text.size() - tail.size(), tail.size(), tail);
}

// Adds one to the whole-dollar part ending at `at`.  A carry out of the
// leftmost place overflows like any text too long for the field, so the
// amount is visibly wrong instead of silently changed.
void carry_into(std::string& text, int at) {
  for (int i = at;; --i) {
    if (i < 0) {
      fill_stars(text);
      return;
    }
    char& c = text[static_cast<size_t>(i)];
    if (c == '9') {
      c = '0';
      continue;
    }
    if (c >= '0' && c <= '8') {
      ++c;
      return;
    }
    if (c == ' ') {
      c = '1';
      return;
    }
    // A sign or "$" in front of the digits: the new leading 1 goes after it.
    if (text[0] != ' ') {
      fill_stars(text);
      return;
    }
    std::move(text.begin() + 1, text.begin() + i + 1, text.begin());
    c = '1';
    return;
  }
}

void round_to_whole_dollars(std::string& text) {
  if (text.size() < 3) return;
  const size_t point = text.size() - 3;
  if (text[point] != '.') return;  // empty or overflowed
  const char first_decimal = text[point + 1];
  if (first_decimal >= '5' && first_decimal <= '9') carry_into(text, static_cast<int>(point) - 1);
  if (text[point] != '.') return;  // the carry overflowed
  text[point + 1] = '0';
  text[point + 2] = '0';
}

}  // namespace

void normalise_amount_text(std::string& text, int kind, bool whole_dollar) {
  right_justify(text);
  if (text.empty()) return;
  if (text.find_first_not_of(' ') == std::string::npos) {
    if (kind == screen::kTypeMoney || kind == screen::kTypePercent || whole_dollar_kind(kind)) return;
    text.back() = '0';
  }
  const size_t point = text.find('.');
  const int decimals = point == std::string::npos ? -1 : static_cast<int>(text.size() - 1 - point);
  if (whole_dollar_kind(kind)) {
    if (decimals < 0) {
      shift_left_and_end_with(text, ".");
    } else if (decimals > 0) {
      screen::shift_right(text, decimals);
    }
    return;
  }
  if (decimals < 0) {
    shift_left_and_end_with(text, ".00");
  } else if (decimals == 0) {
    shift_left_and_end_with(text, "00");
  } else if (decimals == 1) {
    shift_left_and_end_with(text, "0");
  } else if (decimals > 2) {
    screen::shift_right(text, decimals - 2);
  }
  if (whole_dollar && (kind == screen::kTypeMoney || kind == screen::kTypeZero)) round_to_whole_dollars(text);
}

namespace {

// The value of amount text before it is held to 32 bits.
int64_t wide_value(std::string_view text, int kind) {
  // Far beyond any 32-bit amount, yet safe from overflow while scanning;
  // the result is held to the 32-bit range at the end.
  constexpr int64_t kCeiling = 1'000'000'000'000'000LL;
  int64_t value = 0;
  int64_t scale = 0;
  int64_t sign = 1;
  for (const char c : text) {
    if (c == '-' || c == '(') {
      sign = -1;
    } else if (c >= '0' && c <= '9') {
      value = std::min(value * 10 + (c - '0'), kCeiling);
      scale = std::min(scale * 10, kCeiling);
    } else if (c == '.') {
      scale = 1;
    } else if (c == '%') {
      scale = std::min(scale * 100, kCeiling);
    }
  }
  if (scaled_kind(kind)) {
    if (scale == 0 || scale == 1) {
      value *= 100;
    } else if (scale < 100) {
      value *= scale;
    } else {
      value /= scale / 100;
    }
  }
  return value * sign;
}

}  // namespace

int32_t amount_text_to_value(std::string_view text, int kind) {
  const int64_t value = wide_value(text, kind);
  return static_cast<int32_t>(
      std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

bool amount_fits(std::string text, int kind, bool whole_dollar) {
  if (kind == screen::kTypeWhole) {
    right_justify(text);
  } else {
    normalise_amount_text(text, kind, whole_dollar);
  }
  if (text.find('*') != std::string::npos) return false;
  const int64_t value = wide_value(text, kind);
  return value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max();
}

}  // namespace ny94::widgets
