#include <gtest/gtest.h>

#include <array>
#include <string>

#include "model/record_access.h"
#include "print/field_text.h"
#include "screen/screenfile.h"

namespace ny94::print {
namespace {

struct Value {
  std::array<uint8_t, 32> bytes{};
  screen::FieldDesc field(int type, int width) {
    screen::FieldDesc d;
    d.type = static_cast<uint8_t>(type);
    d.width = static_cast<uint8_t>(width);
    d.value = bytes.data();
    return d;
  }
};

TEST(FieldText, EachTypePrintsAsTheLayoutsExpect) {
  struct Case { int type; int width; int32_t value; const char* text; bool whole; const char* shows; };
  const Case cases[] = {
      {screen::kTypeMoney, 10, -123456, nullptr, false, "  -1,234.56"},
      {screen::kTypeMoney, 10, 123456, nullptr, true, "   1,234."},
      {screen::kTypeMoney, 12, 123456789, nullptr, false, "  1,234,567.89"},
      {screen::kTypeMoney, 6, 0, nullptr, false, "       "},
      {screen::kTypeZero, 6, 0, nullptr, false, "   0.00"},
      {screen::kTypeZero, 6, 0, nullptr, true, "   0.  "},
      {screen::kTypePercent, 6, 650, nullptr, false, "  6.50"},
      {screen::kTypeDollars, 8, 1234500, nullptr, false, "  12,345."},
      {screen::kTypeDollars, 8, 99900, nullptr, false, "     999."},
      {screen::kTypeWhole, 5, 42, nullptr, false, "   42"},
      {screen::kTypeYesNo, 1, 0, "N", false, "NO"},
      {screen::kTypeYesNo, 1, 0, "Y", false, "YES"},
      {screen::kTypeYesNo, 1, 0, " ", false, "  "},
      {screen::kTypeChar, 1, 0, "S", false, "S"},
      {screen::kTypeText, 8, 0, "SMITH   ", false, "SMITH   "},
  };
  for (const Case& c : cases) {
    Value v;
    if (c.text) std::copy_n(c.text, std::strlen(c.text), v.bytes.begin());
    else model::put32(v.bytes.data(), c.value);
    EXPECT_EQ(field_text(v.field(c.type, c.width), c.whole), c.shows) << c.type << " " << c.value;
  }
  Value i;
  i.bytes[0] = 7;
  EXPECT_EQ(field_text(i.field(screen::kTypeInteger, 3), false), "  7");
}

TEST(FieldText, FourDecimalForms) {
  struct Case { int32_t value; const char* full; const char* brief; };
  const Case cases[] = {{6850, " .6850", ".68   "}, {685, " .0685", ".06   "}, {10000, "1.0000", "  1.00"}, {0, "", ""}};
  for (const Case& c : cases) {
    EXPECT_EQ(four_decimals(c.value), c.full) << c.value;
    EXPECT_EQ(four_decimals_short(c.value), c.brief) << c.value;
  }
}

TEST(FieldText, EmptyFieldsForTheEmptyPageTest) {
  Value v;
  v.bytes.fill(' ');
  v.bytes[8] = 0;
  EXPECT_TRUE(field_empty(v.field(screen::kTypeText, 8)));
  EXPECT_TRUE(field_empty(v.field(screen::kTypeYesNo, 1)));
  v.bytes[3] = 'X';
  EXPECT_FALSE(field_empty(v.field(screen::kTypeText, 8)));
  Value zero;
  EXPECT_TRUE(field_empty(zero.field(screen::kTypeMoney, 10)));
  model::put32(zero.bytes.data(), 1);
  EXPECT_FALSE(field_empty(zero.field(screen::kTypeMoney, 10)));
}

}  // namespace
}  // namespace ny94::print
