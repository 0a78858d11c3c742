#include "screen/packed.h"

#include <gtest/gtest.h>

#include <string>

namespace ny94::screen {
namespace {

std::string bytes(std::initializer_list<int> list) {
  std::string s;
  for (int b : list) s += static_cast<char>(b);
  return s;
}

const std::string kPointer = bytes({205, 205, 16});

TEST(PackedExpand, DictionaryWordsRunsAndEscapes) {
  struct Case {
    std::string packed;
    std::string text;
  };
  const Case cases[] = {
      {bytes({175, 5}), "worksheet"},
      {bytes({175, 200}), bytes({200})},
      {bytes({171}), "amount"},
      {bytes({'E', 175, 24, 'e'}), "Employee"},
      {bytes({242, 5, '-'}), "-----"},
      {bytes({175, 28}), "Paperwork Reduction Act Notice, see "},
      {bytes({143}), kPointer},
      {bytes({144}), kPointer + "*"},
      {bytes({145}), kPointer + "C"},
      {bytes({127, ' ', 174}), "of income"},
      {bytes({175, 45}), "H838"},
      // After the escape, direct codes still give their words, 175 and 242
      // give themselves, 0 nothing.
      {bytes({175, 150}), "for"},
      {bytes({175, 175, 175, 242}), bytes({175, 242})},
      {bytes({'a', 175, 0, 'b'}), "ab"},
      // A run repeats any byte as itself.
      {bytes({242, 3, 150}), bytes({150, 150, 150})},
      // Elements cut short by the end of the text.
      {bytes({'a', 175}), "a"},
      {bytes({'a', 242, 5}), "a"},
      {bytes({176, 241, 243, 254}), bytes({176, 241, 243, 254})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(expand_text(c.packed), c.text);
  }
}

TEST(PackedExpand, SingleCodes) {
  EXPECT_EQ(expand_word(5), "worksheet");
  EXPECT_EQ(expand_word(127), "of");
  EXPECT_EQ(expand_word(46), ".");
  EXPECT_EQ(expand_word(0), "");
  EXPECT_EQ(expand_code(150, false), "for");
  EXPECT_EQ(expand_code(5, false), bytes({5}));
  EXPECT_EQ(expand_code(5, true), "worksheet");
  EXPECT_EQ(expand_code(200, true), bytes({200}));
}

TEST(PackedPack, ChoosesTheShortestElements) {
  struct Case {
    std::string text;
    std::string packed;
    bool words;
  };
  const Case cases[] = {
      {"income", bytes({174}), true},
      // One escaped word beats "en" t "er".
      {"enter", bytes({175, 33}), true},
      {"Employee", bytes({'E', 175, 24, 'e'}), true},
      {kPointer + "C", bytes({145}), true},
      {"aaa", "aaa", true},
      {"aaaa", bytes({242, 4, 'a'}), true},
      // A run stops at 254: a count of 255 would end a screen record.
      {std::string(300, '-'), bytes({242, 254, '-', 242, 46, '-'}), true},
      {bytes({175}), bytes({175, 175}), true},
      {bytes({242}), bytes({175, 242}), true},
      {bytes({255, 255, 255, 255}), bytes({255, 255, 255, 255}), true},
      {"income", "income", false},
      {"Tax ------", bytes({'T', 'a', 'x', ' ', 242, 6, '-'}), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(pack_text(c.text, c.words), c.packed);
  }
}

TEST(PackedPack, RoundTrip) {
  const std::string texts[] = {
      "",
      "Enter the amount from line 12 of Schedule C",
      "If you are filing a joint return, enter your spouse's income here",
      "Total New York State tax withheld (see instructions)          C",
      "Paperwork Reduction Act Notice, see page 4 for the amount of credit",
      kPointer + "* Employee benefits and child support " + kPointer,
      std::string(80, '=') + "ofofof" + std::string(4, ' '),
      bytes({175, 242, 175, 'x', 242, 242, 242, 242, 200}),
      "Multiply line 3 by the percentage; Subtract line 4 from the total",
  };
  for (const std::string& t : texts) {
    SCOPED_TRACE(t);
    EXPECT_EQ(expand_text(pack_text(t)), t);
    EXPECT_EQ(expand_text(pack_text(t, false)), t);
  }
  EXPECT_LT(pack_text(texts[1]).size(), texts[1].size());
}

TEST(PackedPack, FindsBytesThatCannotStandForThemselves) {
  EXPECT_EQ(unpackable_at("plain text"), std::string::npos);
  EXPECT_EQ(unpackable_at(bytes({'a', 175, 242, 176})), std::string::npos);
  EXPECT_EQ(unpackable_at(bytes({'a', 'b', 130, 174})), 2u);
  EXPECT_EQ(unpackable_at(bytes({127})), 0u);
}

}  // namespace
}  // namespace ny94::screen
