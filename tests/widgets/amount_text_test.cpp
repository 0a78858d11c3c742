#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "widgets/field_input.h"
#include "screen/screenfile.h"

namespace ny94::widgets {
namespace {

using screen::kTypeAt;
using screen::kTypeDollars;
using screen::kTypeInteger;
using screen::kTypeMoney;
using screen::kTypePercent;
using screen::kTypeWhole;
using screen::kTypeZero;

TEST(AmountText, ConvertsByTheScaleOfTheTypedDecimals) {
  struct Case {
    const char* text;
    int kind;
    int32_t value;
  };
  const Case cases[] = {
      {"12", kTypeMoney, 1200},
      {"12.", kTypeMoney, 1200},
      {"12.5", kTypeMoney, 1250},
      {"12.50", kTypeMoney, 1250},
      {"12.345", kTypeMoney, 1234},
      {"(5.00)", kTypeMoney, -500},
      {"   -3.07", kTypeZero, -307},
      {"$1,234.56", kTypeAt, 123456},
      {"12.5%", kTypePercent, 12},
      {"7", kTypeDollars, 700},
      {"15", 15, 1500},              // every code from 9 up is a whole-dollar amount
      {"1234", kTypeWhole, 1234},    // no scaling
      {"12.5", kTypeWhole, 125},
      {"  42", kTypeInteger, 42},
      {"", kTypeMoney, 0},
      {"*******", kTypeMoney, 0},    // an overflowed field
      {"99999999999.00", kTypeMoney, std::numeric_limits<int32_t>::max()},
      {"-99999999999", kTypeMoney, std::numeric_limits<int32_t>::min()},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(amount_text_to_value(c.text, c.kind), c.value) << '"' << c.text << "\" kind " << c.kind;
  }
}

TEST(AmountText, NormalisesToTwoDecimalsOrAWholeDollarPoint) {
  struct Case {
    std::string text;
    int kind;
    std::string normalised;
  };
  const Case cases[] = {
      {"12        ", kTypeMoney, "     12.00"},
      {"12.       ", kTypeMoney, "     12.00"},
      {"12.5      ", kTypeMoney, "     12.50"},
      {"    12.34 ", kTypeMoney, "     12.34"},
      {"12.345    ", kTypeMoney, "     12.34"},   // cut, never rounded
      {"-5        ", kTypeZero, "     -5.00"},
      {"          ", kTypeMoney, "          "},
      {"          ", kTypePercent, "          "},
      {"          ", kTypeDollars, "          "},
      {"          ", kTypeZero, "      0.00"},
      {"          ", kTypeAt, "      0.00"},
      {"12        ", kTypeDollars, "       12."},
      {"12.       ", kTypeDollars, "       12."},
      {"12.5      ", kTypeDollars, "       12."},
      {"12.345    ", kTypeDollars, "       12."},
      {"1234   ", kTypeMoney, "1234.00"},          // exactly full
      {"12345  ", kTypeMoney, "*******"},          // one place short
      {"1234.5 ", kTypeMoney, "1234.50"},
      {"123456", kTypeDollars, "******"},
  };
  for (const Case& c : cases) {
    std::string text = c.text;
    normalise_amount_text(text, c.kind, false);
    EXPECT_EQ(text, c.normalised) << '"' << c.text << "\" kind " << c.kind;
  }
}

TEST(AmountText, WholeDollarOptionRoundsMoneyAndZeroKindsOnly) {
  struct Case {
    std::string text;
    int kind;
    std::string normalised;
  };
  const Case cases[] = {
      {"12.5      ", kTypeMoney, "     13.00"},
      {"12.49     ", kTypeMoney, "     12.00"},
      {"9.99      ", kTypeMoney, "     10.00"},
      {"999.5     ", kTypeZero, "   1000.00"},
      {".5        ", kTypeMoney, "      1.00"},   // a blank place becomes 1
      {"-9.50     ", kTypeMoney, "    -10.00"},
      {"$9.50 ", kTypeMoney, "$10.00"},
      {"12.5      ", kTypePercent, "     12.50"},
      {"12.5      ", kTypeAt, "     12.50"},
      // A carry out of the leftmost place overflows like any amount too
      // long for its field.
      {"999.50", kTypeMoney, "******"},
      {"-99.50", kTypeMoney, "******"},
  };
  for (const Case& c : cases) {
    std::string text = c.text;
    normalise_amount_text(text, c.kind, true);
    EXPECT_EQ(text, c.normalised) << '"' << c.text << "\" kind " << c.kind;
  }
}

}  // namespace
}  // namespace ny94::widgets
