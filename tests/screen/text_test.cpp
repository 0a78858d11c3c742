#include "screen/text.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <string>

namespace ny94::screen {
namespace {

struct Formatted {
  const char* what;
  std::string got;
  const char* want;
};

TEST(TextFormat, AmountsIntegersAndWholeDollars) {
  const Formatted cases[] = {
      {"negative below one unit", format_amount(-5, 6, 2), "  -.05"},
      {"zero amount is blank", format_amount(0, 6, 2), "      "},
      {"cents only", format_amount(23, 5, 2), "  .23"},
      {"one unit", format_amount(123, 5, 2), " 1.23"},
      {"large negative", format_amount(-123456, 10, 2), "  -1234.56"},
      {"no decimals", format_amount(1234, 6, 0), "  1234"},
      {"four places keep their zeros", format_amount(5, 6, 4), " .0005"},
      {"most negative amount", format_amount(INT32_MIN, 13, 2), " -21474836.48"},
      {"wider than the field is not cut", format_amount(123456, 3, 2), "1234.56"},
      {"integer zero", format_integer(0, 2), " 0"},
      {"negative integer", format_integer(-32768, 7), " -32768"},
      {"dollars and a period", format_whole_dollars(12345, 6), "  123."},
      {"fifty cents", format_whole_dollars(50, 3), " 0."},
      {"negative dollars truncate toward zero", format_whole_dollars(-12399, 6), " -123."},
      {"zero dollars are blank", format_whole_dollars(0, 4), "    "},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
}

TEST(TextPath, BackslashOnlyAfterALongDirectory) {
  struct Case {
    const char* dir;
    const char* name;
    const char* ext;
    const char* want;
  };
  const Case cases[] = {
      {"B:", "VO94.S94", "", "B:VO94.S94"},
      {"C:\\", "X", "", "C:\\X"},
      {"C:\\TAX", "X", "", "C:\\TAX\\X"},
      {"", "VO94.S94", "", "VO94.S94"},
      {"A:", "SMITH", ".NY4", "A:SMITH.NY4"},
      // The length is measured after the blanks are gone.
      {"C: ", "X", "", "C:X"},
      {"C:\\ T", "X", "", "C:\\T\\X"},
      {" C:\\TAX ", "JO HN   ", " .NY4", "C:\\TAX\\JOHN.NY4"},
  };
  for (const auto& c : cases) EXPECT_EQ(build_path(c.dir, c.name, c.ext), c.want) << c.dir << "|" << c.name;
}

TEST(TextReadLine, DropsCarriageReturnsAndAnUnfinishedLastLine) {
  std::FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  std::fputs("one\r\ntwo\n\nlast", file);
  std::rewind(file);
  std::string line;
  ASSERT_EQ(read_line(file, line), 1);
  EXPECT_EQ(line, "one");
  ASSERT_EQ(read_line(file, line), 1);
  EXPECT_EQ(line, "two");
  ASSERT_EQ(read_line(file, line), 1);
  EXPECT_EQ(line, "");
  EXPECT_EQ(read_line(file, line), 0);
  EXPECT_EQ(read_line(file, line), 0);
  std::fclose(file);
}

TEST(TextStrings, FillCopyAndSearch) {
  char buf[8] = "xxxxxxx";
  fill(buf, ' ', 4);
  EXPECT_STREQ(buf, "    ");
  copy_at_most(buf, "ABCDEFG", 3);
  EXPECT_STREQ(buf, "ABC");
  copy_at_most(buf, "AB", 5);
  EXPECT_STREQ(buf, "AB");

  EXPECT_EQ(count_blanks(" a b  "), 4);
  EXPECT_EQ(find_char("a-b-c", '-', 2), 3);
  EXPECT_EQ(find_char("a-b-c", '-', 4), -1);
  EXPECT_EQ(first_non_blank("   x", 1), 3);
  EXPECT_EQ(first_non_blank("x   ", 1), -1);

  EXPECT_EQ(last_non_blank("AB  "), 2);
  EXPECT_EQ(last_non_blank("ABC"), 2) << "at most length - 1";
  EXPECT_EQ(last_non_blank("    "), 0);
  EXPECT_EQ(last_non_blank(""), 0);

  std::string t = " a b  ";
  trim_right(t);
  EXPECT_EQ(t, " a b");
  remove_blanks(t);
  EXPECT_EQ(t, "ab");
}

TEST(TextStrings, ShiftsKeepTheLengthOrRefuse) {
  std::string t = "  abc";
  EXPECT_EQ(shift_left(t, 2), 0);
  EXPECT_EQ(t, "abc  ");
  EXPECT_EQ(shift_left(t, 1), -1) << "needs a leading blank";
  EXPECT_EQ(t, "abc  ");

  EXPECT_EQ(shift_right(t, 2), 0);
  EXPECT_EQ(t, "  abc");
  EXPECT_EQ(shift_right(t, 4), 0);
  EXPECT_EQ(t, "     ");
  EXPECT_EQ(shift_right(t, 5), -1) << "n must be below the length";
}

}  // namespace
}  // namespace ny94::screen
