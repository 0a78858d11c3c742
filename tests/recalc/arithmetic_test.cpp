#include "recalc/arithmetic.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace ny94::recalc {
namespace {

struct AmountCase {
  int32_t a;
  int32_t b;
  char setting;
  int32_t expected;
};

std::string trace(const AmountCase& c) {
  return std::to_string(c.a) + ", " + std::to_string(c.b) + ", '" + c.setting + "'";
}

TEST(Arithmetic, RoundDollarsRoundsHalvesAwayFromZeroOnlyWithTheSetting) {
  struct Case {
    int32_t a;
    char setting;
    int32_t expected;
  };
  for (const Case c : {Case{-150, 'Y', -200}, Case{149, 'Y', 100}, Case{150, 'Y', 200}, Case{50, 'Y', 100},
                       Case{49, 'Y', 0}, Case{-49, 'Y', 0}, Case{-50, 'Y', -100}, Case{0, 'Y', 0},
                       Case{123456789, 'Y', 123456800}, Case{-150, 'N', -150}, Case{149, 'N', 149},
                       Case{149, ' ', 149}, Case{149, 'y', 149}}) {
    SCOPED_TRACE(std::to_string(c.a) + " '" + c.setting + "'");
    EXPECT_EQ(round_dollars(c.a, c.setting), c.expected);
  }
}

TEST(Arithmetic, PercentOfRoundsToTheCentAwayFromZeroThenToDollars) {
  for (const AmountCase c : {
           AmountCase{1, 5000, 'N', 1},            // one half of a cent goes up
           AmountCase{-1, 5000, 'N', -1},          // and down below zero
           AmountCase{1, 2000, 'N', 0},            // 0.2 cent
           AmountCase{3, 5000, 'N', 2},            // 1.5 cents
           AmountCase{-3, 5000, 'N', -2},
           AmountCase{10000, 750, 'N', 750},       // 7.5%
           AmountCase{1234567, 2000, 'N', 246913},
           AmountCase{1234567, 2000, 'Y', 246900},
           AmountCase{25000, 5000, 'Y', 12500},    // $125.00 stays
           AmountCase{0, 5000, 'Y', 0},
       }) {
    SCOPED_TRACE(trace(c));
    EXPECT_EQ(percent_of(c.a, c.b, c.setting), c.expected);
  }
}

TEST(Arithmetic, PercentOfKeepsEveryCentOfLargeAmounts) {
  // Single precision holds 24 bits: these amounts would come out a cent or
  // more off.
  EXPECT_EQ(percent_of(16777217, 10000, 'N'), 16777217);
  EXPECT_EQ(percent_of(123456789, 5000, 'N'), 61728395);
  EXPECT_EQ(percent_of(-123456789, 5000, 'N'), -61728395);
}

TEST(Arithmetic, RatioOfRoundsHalfUpToFourDecimals) {
  struct Case {
    int32_t a, b, expected;
  };
  for (const Case c : {Case{1, 3, 3333}, Case{2, 3, 6667}, Case{1, 7, 1429}, Case{1, 1, 10000}, Case{3, 2, 15000},
                       Case{5000000, 0, 0}, Case{0, 0, 0}, Case{0, 7, 0}, Case{2000000000, 2000000001, 10000},
                       Case{123456789, 987654321, 1250}}) {
    SCOPED_TRACE(std::to_string(c.a) + " / " + std::to_string(c.b));
    EXPECT_EQ(ratio_of(c.a, c.b), c.expected);
  }
}

TEST(Arithmetic, DivideRoundedAddsHalfACentAwayFromZeroThenTruncates) {
  for (const AmountCase c : {
           AmountCase{1000, 3, 'N', 333},
           AmountCase{1001, 2, 'N', 500},
           AmountCase{-1001, 2, 'N', -500},
           AmountCase{5, 10, 'N', 0},
           AmountCase{15, 10, 'N', 1},
           AmountCase{-15, 10, 'N', -1},
           AmountCase{0, 5, 'N', 0},
           AmountCase{100000, 3, 'Y', 33300},
           AmountCase{100000, 2, 'Y', 50000},
           AmountCase{12345, 0, 'N', 0},   // no divisor, no amount
       }) {
    SCOPED_TRACE(trace(c));
    EXPECT_EQ(divide_rounded(c.a, c.b, c.setting), c.expected);
  }
}

TEST(Arithmetic, DayNumberCountsFrom1920WithOnlyTheLeapDayOf1992) {
  struct Case {
    const char* date;
    int expected;
  };
  for (const Case c : {Case{"01-01-20", 1}, Case{"01-01-94", 74 * 365 + 1 + 1}, Case{"04-15-94", 74 * 365 + 90 + 15 + 1},
                       Case{"04/15/94", 74 * 365 + 90 + 15 + 1}, Case{"12-31-19", 0}, Case{"13-01-94", 0},
                       Case{"00-01-94", 0}, Case{"        ", 0}, Case{"", 0}, Case{"02-29-92", 72 * 365 + 31 + 29},
                       Case{"03-01-92", 72 * 365 + 59 + 1 + 1}, Case{"03-01-91", 71 * 365 + 59 + 1}}) {
    SCOPED_TRACE(c.date);
    EXPECT_EQ(day_number(c.date), c.expected);
  }
}

TEST(Arithmetic, DayNumbersDifferByTheDaysBetweenDatesOf1993To1995) {
  struct Case {
    const char* later;
    const char* earlier;
    int days;
  };
  for (const Case c : {Case{"04-15-95", "04-15-94", 365}, Case{"01-01-94", "12-31-93", 1},
                       Case{"03-01-94", "02-28-94", 1}, Case{"06-15-94", "04-15-94", 61},
                       Case{"09-15-94", "06-15-94", 92}, Case{"01-15-95", "09-15-94", 122}}) {
    SCOPED_TRACE(std::string(c.later) + " - " + c.earlier);
    EXPECT_EQ(day_number(c.later) - day_number(c.earlier), c.days);
  }
}

TEST(Arithmetic, AgeInTaxYearAndBirthMonth) {
  struct Case {
    const char* birth;
    int years;
    int month;
  };
  for (const Case c : {Case{"06-30-35", 59, 6}, Case{"07-01-35", 59, 7}, Case{"12-31-93", 1, 12},
                       Case{"01-01-20", 74, 1}, Case{"05-05-00", 0, 5}, Case{"        ", 0, 0}}) {
    SCOPED_TRACE(c.birth);
    const Age age = age_in_tax_year(c.birth);
    EXPECT_EQ(age.years, c.years);
    EXPECT_EQ(age.birth_month, c.month);
  }
}

TEST(Arithmetic, HeldKeepsAFigureWithinTheRecordsRange) {
  const std::pair<int64_t, int32_t> cases[] = {
      {0, 0},
      {-150, -150},
      {INT32_MAX, INT32_MAX},
      {int64_t{INT32_MAX} + 1, INT32_MAX},
      {int64_t{INT32_MAX} * 45, INT32_MAX},
      {INT32_MIN, INT32_MIN},
      {int64_t{INT32_MIN} - 1, INT32_MIN},
  };
  for (const auto& [wide, stored] : cases) EXPECT_EQ(held(wide), stored) << wide;
}

TEST(Arithmetic, LessFloorNeverGoesBelowZero) {
  struct Case {
    int64_t a, b, expected;
  };
  // Figures are wide until they are stored: the largest amount less -1 is
  // one cent past the range, which `held` brings back to the largest.
  for (const Case c : {Case{500, 300, 200}, Case{300, 500, 0}, Case{300, 300, 0}, Case{-200, -500, 300},
                       Case{-500, -200, 0}, Case{INT32_MIN, 1, 0}, Case{INT32_MAX, -1, int64_t{INT32_MAX} + 1}}) {
    SCOPED_TRACE(std::to_string(c.a) + " - " + std::to_string(c.b));
    EXPECT_EQ(less_floor(c.a, c.b), c.expected);
  }
}

}  // namespace
}  // namespace ny94::recalc
