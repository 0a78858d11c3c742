// The arithmetic every form computation rests on.  Amounts are signed cents,
// ratios ten-thousandths, rates basis points.  `whole_dollar` is the
// whole-dollar rounding setting of the options ('Y' rounds); computations
// that must round whatever the setting pass 'Y'.  Nothing here allocates.
//
// The records hold amounts in 32 bits, but the computations read them into
// 64 bits and add, subtract and multiply there, so that no sum or product
// of amounts can leave its range on the way; a figure is held to the
// record's range (`held`) when it is stored.
#pragma once
#include <cstdint>
#include <string_view>

namespace ny94::recalc {

// The largest and the smallest amount a record holds:
// 21,474,836.47 and -21,474,836.48.
constexpr int64_t kLargestAmount = INT32_MAX;
constexpr int64_t kSmallestAmount = INT32_MIN;

// A wide figure held to the record's range: beyond it, the nearest end.
constexpr int32_t held(int64_t a) {
  return static_cast<int32_t>(a > kLargestAmount ? kLargestAmount : a < kSmallestAmount ? kSmallestAmount : a);
}

// To whole dollars, halves away from zero, when the setting is 'Y';
// otherwise unchanged.
int64_t round_dollars(int64_t a, char whole_dollar);

// a x rate / 10000 in double precision, to the nearest cent (halves away
// from zero), then round_dollars.
int64_t percent_of(int64_t a, int64_t rate, char whole_dollar);

// a / b to four decimals, half up, as ten-thousandths; 0 when b is 0.
// Never rounded to dollars.
int64_t ratio_of(int64_t a, int64_t b);

// a / b to the nearest cent, then round_dollars; 0 when b is 0.
int64_t divide_rounded(int64_t a, int64_t b, char whole_dollar);

// Days since the start of 1920 of an "MM-DD-YY" date (separators are not
// looked at): 0 for a month outside 1..12 or a year below 20.  Only the leap
// day of 1992 is counted, which is exact for differences between dates of
// 1993 to 1995, the only use.
uint16_t day_number(std::string_view date);

struct Age {
  int years = 0;        // age reached in 1994; 0 for a year 00 or blank
  int birth_month = 0;  // for the 59 1/2 tests
};
Age age_in_tax_year(std::string_view birth_date);

// max(0, a - b).
int64_t less_floor(int64_t a, int64_t b);

}  // namespace ny94::recalc
