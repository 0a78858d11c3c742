// The codes of the Alt keys, as the key table of the program gives them: the
// three letter rows of the keyboard, each numbered from its first key, and
// the digit row with minus and equals.
#include <gtest/gtest.h>

#include <string>

#include "platform/keys.h"

namespace ny94::keys {
namespace {

TEST(KeyCodes, EveryAltLetterAndDigitHasTheCodeOfItsKeyboardRow) {
  const struct {
    std::string keys;
    int first_code;
  } rows[] = {{"QWERTYUIOP", 138}, {"ASDFGHJKL", 152}, {"ZXCVBNM", 166}};
  for (const auto& row : rows) {
    for (size_t i = 0; i < row.keys.size(); ++i) {
      const char upper = row.keys[i];
      const char lower = static_cast<char>(upper - 'A' + 'a');
      EXPECT_EQ(alt_letter(upper), row.first_code + static_cast<int>(i)) << "Alt-" << upper;
      EXPECT_EQ(alt_letter(lower), alt_letter(upper)) << "Alt-" << lower;
    }
  }
  const std::string digits = "1234567890";
  for (size_t i = 0; i < digits.size(); ++i) EXPECT_EQ(alt_digit(digits[i]), 242 + static_cast<int>(i)) << digits[i];
  EXPECT_EQ(kAltMinus, 252);
  EXPECT_EQ(kAltEquals, 253);
  EXPECT_EQ(alt_letter('1'), 0) << "no Alt letter for a digit";
}

}  // namespace
}  // namespace ny94::keys
