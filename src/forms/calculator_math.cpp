#include "forms/calculator_math.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/keys.h"
#include "screen/text.h"

namespace ny94::forms {

namespace {

bool within_limits(double cents) { return cents <= kCalculatorHighest && cents >= kCalculatorLowest; }

// Halves away from zero; the caller has checked the limits.
int32_t to_cents(double r) {
  return static_cast<int32_t>(r > 0 ? std::trunc(r + 0.5) : std::trunc(r - 0.5));
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// memory + sign * result, unless that leaves the limits.
bool add_to_memory(CalculatorState& c, int sign) {
  const int64_t sum = static_cast<int64_t>(c.memory) + sign * static_cast<int64_t>(c.result);
  if (sum > kCalculatorHighest || sum < kCalculatorLowest) return false;
  c.memory = static_cast<int32_t>(sum);
  c.result = 0;
  return true;
}

}  // namespace

CalculatorState::CalculatorState() { blank_entry(*this); }

void blank_entry(CalculatorState& c) {
  c.entry.fill(' ');
  c.entry[kCalculatorEntryWidth] = '\0';
}

void set_entry(CalculatorState& c, int32_t cents) {
  blank_entry(c);
  // An amount beyond the calculator's limits may be wider than the entry;
  // its first places still read as a figure beyond them.
  const std::string text = screen::format_amount(cents, kCalculatorEntryWidth, 2);
  for (size_t i = 0; i < text.size() && i < static_cast<size_t>(kCalculatorEntryWidth); ++i) c.entry[i] = text[i];
}

double entry_number(std::string_view entry) {
  size_t i = 0;
  while (i < entry.size() && entry[i] == ' ') ++i;
  // Only the plain decimal form is read: the text cannot reach the
  // conversion's other forms (hexadecimal, infinity, not-a-number).
  std::string number;
  if (i < entry.size() && (entry[i] == '-' || entry[i] == '+')) number += entry[i++];
  bool point = false;
  for (; i < entry.size(); ++i) {
    const char ch = entry[i];
    if (ch == '.' && !point) {
      point = true;
    } else if (!is_digit(ch)) {
      break;
    }
    number += ch;
  }
  return std::strtod(number.c_str(), nullptr);
}

bool apply(CalculatorState& c, char op) {
  const double x = entry_number(std::string_view(c.entry.data(), kCalculatorEntryWidth)) * 100;
  const double result = c.result;
  double r = result;
  switch (op) {
    case '+': r = result + x; break;
    case '-': r = result - x; break;
    case '*': r = result * (x * 0.01); break;
    case '/': r = x == 0 ? result : result / (x * 0.01); break;
    default: break;
  }
  blank_entry(c);
  if (!within_limits(r)) return false;
  c.result = to_cents(r);
  return true;
}

void begin_turn(CalculatorState& c) {
  if (c.op != ' ') return;
  c.result = 0;
  c.op = '+';
}

CalculatorStep press_calculator_key(CalculatorState& c, int key) {
  bool applied = true;
  switch (key) {
    case keys::kEnter:
    case '=':
      applied = apply(c, c.op);
      c.value_to_store = c.result;
      c.op = '+';
      break;
    case '+':
    case '-':
    case '*':
    case '/':
      applied = apply(c, c.op);
      c.value_to_store = c.result;
      c.op = static_cast<char>(key);
      break;
    case 'C':
    case 'c':
      // A full clear also drops a pending "*" or "/", which would otherwise
      // turn the next figure into 0.
      c.memory = 0;
      c.result = 0;
      c.op = '+';
      blank_entry(c);
      break;
    case 'E':
    case 'e': blank_entry(c); break;
    case 'M':
    case 'm': applied = add_to_memory(c, 1); break;
    case keys::kF4: c.memory = 0; break;
    case keys::kF5: applied = add_to_memory(c, -1); break;
    case keys::kF6: set_entry(c, c.memory); break;
    case keys::kF9: return CalculatorStep::kStore;
    case keys::kF10:
    case keys::kEsc: return CalculatorStep::kLeave;
    default: break;
  }
  return applied ? CalculatorStep::kNextTurn : CalculatorStep::kOverLimit;
}

}  // namespace ny94::forms
