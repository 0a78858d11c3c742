#include <gtest/gtest.h>
#include "platform/keys.h"
TEST(Keys, AltLetterCodes) {
  EXPECT_EQ(ny94::keys::alt_letter('q'), 138);
  EXPECT_EQ(ny94::keys::alt_letter('L'), 160);
  EXPECT_EQ(ny94::keys::alt_letter('M'), 172);
  EXPECT_EQ(ny94::keys::alt_digit('0'), 251);
}
