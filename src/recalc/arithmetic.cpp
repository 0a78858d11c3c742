#include "recalc/arithmetic.h"

#include <array>
#include <cstdlib>

namespace ny94::recalc {
namespace {

// Truncates toward zero, within what 64 bits hold far beyond any figure.
int64_t truncate(double t) {
  constexpr double kLimit = 4.0e18;
  return static_cast<int64_t>(t > kLimit ? kLimit : t < -kLimit ? -kLimit : t);
}

// The number in the two characters at `at`, read the way a conversion of
// text to a number reads them: leading blanks skipped, digits up to the
// first other character; missing characters count as blanks.
int two_digits(std::string_view text, size_t at) {
  int value = 0;
  size_t i = at;
  const size_t end = at + 2;
  while (i < end && i < text.size() && text[i] == ' ') ++i;
  for (; i < end && i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) value = value * 10 + (text[i] - '0');
  return value;
}

constexpr std::array<int, 12> kDaysBeforeMonth = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

}  // namespace

int64_t round_dollars(int64_t a, char whole_dollar) {
  if (whole_dollar != 'Y') return a;
  const int64_t magnitude = a < 0 ? -a : a;
  const int64_t r = magnitude % 100;
  const int64_t rounded = r < 50 ? magnitude - r : magnitude + (100 - r);
  return a < 0 ? -rounded : rounded;
}

int64_t percent_of(int64_t a, int64_t rate, char whole_dollar) {
  double t = static_cast<double>(a) * static_cast<double>(rate) * 0.0001;
  t += t > 0 ? 0.5 : -0.5;
  return round_dollars(truncate(t), whole_dollar);
}

int64_t ratio_of(int64_t a, int64_t b) {
  if (b == 0) return 0;
  return truncate((static_cast<double>(a) / static_cast<double>(b) + 0.00005) * 10000.0);
}

int64_t divide_rounded(int64_t a, int64_t b, char whole_dollar) {
  // A divisor of 0 would have no result at all; like a ratio it gives 0.
  if (b == 0) return 0;
  const double t = a > 0 ? static_cast<double>(a) + 0.5 : static_cast<double>(a) - 0.5;
  return round_dollars(truncate(t / static_cast<double>(b)), whole_dollar);
}

uint16_t day_number(std::string_view date) {
  const int month = two_digits(date, 0);
  const int day = two_digits(date, 3);
  const int year = two_digits(date, 6);
  if (month < 1 || month > 12 || year < 20) return 0;
  int n = (year - 20) * 365 + kDaysBeforeMonth[static_cast<size_t>(month - 1)] + day;
  if ((year == 92 && month > 2) || year > 92) ++n;
  return static_cast<uint16_t>(n);
}

Age age_in_tax_year(std::string_view birth_date) {
  const int year = two_digits(birth_date, 6);
  return Age{year == 0 ? 0 : 94 - year, two_digits(birth_date, 0)};
}

int64_t less_floor(int64_t a, int64_t b) {
  const int64_t d = a - b;
  return d <= 0 ? 0 : d;
}

}  // namespace ny94::recalc
