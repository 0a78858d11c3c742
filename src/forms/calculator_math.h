// The calculator's arithmetic, without the screen: a running result worked
// left to right with no precedence, a memory register, and the limits every
// figure is held to.  The calculator window feeds it one key at a time.
#pragma once
#include <array>
#include <cstdint>
#include <string_view>

namespace ny94::forms {

// What the calculator holds, in cents: -99,999.99 to 999,999.99.
constexpr int32_t kCalculatorLowest = -9'999'999;
constexpr int32_t kCalculatorHighest = 99'999'999;
constexpr int kCalculatorEntryWidth = 10;

struct CalculatorState {
  CalculatorState();
  int32_t memory = 0;  // cents
  int32_t result = 0;  // cents
  // The number being typed: blank-padded text and its NUL, as a text field
  // of the calculator page holds it.
  std::array<char, kCalculatorEntryWidth + 1> entry{};
  char op = ' ';                // pending operation; blank until the first turn
  int32_t value_to_store = 0;   // what "Save R" writes into the field
};

void blank_entry(CalculatorState& c);
// The entry shows `cents` with two decimals, right-aligned (blank for 0).
void set_entry(CalculatorState& c, int32_t cents);

// The entry read as a decimal number: leading blanks skipped, an optional
// sign, digits with one point; reading stops at anything else.  Blank is 0.
double entry_number(std::string_view entry);

// Applies `op` with the entry to the result.  False when the outcome would
// leave the limits: the result is then unchanged.  The entry is blanked
// either way.
bool apply(CalculatorState& c, char op);

// Called each turn once the page is drawn: before the first operation the
// result is 0 and the pending operation "+".
void begin_turn(CalculatorState& c);

enum class CalculatorStep {
  kNextTurn,   // go on
  kOverLimit,  // go on after message 42
  kStore,      // "Save R": close and write the value to store
  kLeave,      // "NoSave" or Esc: close and leave the field alone
};
// What the key that ended the calculator's dialog does.
CalculatorStep press_calculator_key(CalculatorState& c, int key);

}  // namespace ny94::forms
