// Keyword substitution: the column rules, dropped lines and the CONTENTS
// list, on values given by the test.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "letters/substitute.h"

namespace ny94::test {
namespace {

using namespace letters;

const std::map<std::string, std::string, std::less<>> kValues = {
    {"TNAME", "SMITH, JOHN"},
    {"REFUND", "$   123.45"},
    {"SNAME", ""},
    {"X", "ABCDEFGHIJ"},
    {"LONG", std::string(70, 'v')},
};

std::string value_of(std::string_view name) {
  const auto it = kValues.find(name);
  return it == kValues.end() ? std::string() : it->second;
}

std::vector<std::string> substituted(const std::vector<std::string>& lines, const std::vector<std::string>& contents = {}) {
  Document d;
  clear_document(d);
  for (size_t i = 0; i < lines.size(); ++i) set_line(d, static_cast<int>(i) + 1, lines[i]);
  substitute_keywords(d, value_of, contents);
  std::vector<std::string> out;
  for (int n = 1; n <= last_non_blank_line(d); ++n) out.push_back(trimmed_line(d, n));
  return out;
}

TEST(Substitute, OneLine) {
  struct Case {
    std::string in, out;
  };
  const Case cases[] = {
      {"Dear %TNAME:", "Dear SMITH, JOHN:"},
      // Four characters longer than its name: one blank kept, three dropped,
      // and the words stay at their column.
      {"%REFUND     will be mailed", "$   123.45  will be mailed"},
      {"Refund:  %REFUND     will be mailed", "Refund:  $   123.45  will be mailed"},
      // Fewer blanks than the value needs: the text moves right.
      {"%REFUND  x", "$   123.45 x"},
      // A non-blank character ends the dropping at once.
      {"%X, then     y", "ABCDEFGHIJ, then     y"},
      // A shorter value draws the text after it left; the next keyword
      // still starts at its own column.
      {"%SNAME   after  %TNAME", "   after        SMITH, JOHN"},
      {"5%", "5"},
      {"%UNKNOWN text", " text"},
      {"%refund lower case is no keyword", " lower case is no keyword"},
      {"ab %LONG", "ab " + std::string(62, 'v')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    const std::vector<std::string> out = substituted({c.in});
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0], c.out);
  }
}

TEST(Substitute, LinesOfEmptyKeywordsGoAndBlankLinesStay) {
  EXPECT_EQ(substituted({"Signed by:", "   %TNAME", "   %SNAME", "", "   %SNAME  %UNKNOWN", "end"}),
            (std::vector<std::string>{"Signed by:", "   SMITH, JOHN", "", "end"}));
}

TEST(Substitute, ContentsInTwoColumns) {
  const std::vector<std::string> titles = {"IT-201 Resident Return", "IT-201-ATT Credits/Other Taxes",
                                           "IT-214 Real Property Tax Crdt"};
  const std::vector<std::string> out = substituted({"Forms:", "%CONTENTS ignored %TNAME", "Fee"}, titles);
  ASSERT_EQ(out.size(), 4u);
  EXPECT_EQ(out[0], "Forms:");
  // The second title at column 41 is cut at 65.
  EXPECT_EQ(out[1], std::string(10, ' ') + "IT-201 Resident Return" + std::string(8, ' ') + "IT-201-ATT Credits/Other");
  EXPECT_EQ(out[2], std::string(10, ' ') + "IT-214 Real Property Tax Crdt");
  EXPECT_EQ(out[3], "Fee");
  // From a later column the first list line moves right by that column,
  // the others keep theirs.
  const std::vector<std::string> shifted = substituted({"   %CONTENTS"}, titles);
  ASSERT_EQ(shifted.size(), 2u);
  EXPECT_EQ(shifted[0].substr(0, 35), std::string(13, ' ') + "IT-201 Resident Return");
  EXPECT_EQ(shifted[1], std::string(10, ' ') + "IT-214 Real Property Tax Crdt");
  // No forms: the line goes.
  EXPECT_EQ(substituted({"a", "%CONTENTS", "b"}), (std::vector<std::string>{"a", "b"}));
}

TEST(Substitute, ContentsPushesTheLastLinesOut) {
  std::vector<std::string> lines(120, "x");
  lines[117] = "%CONTENTS";
  lines[118] = "line 119";
  lines[119] = "line 120";
  const std::vector<std::string> out = substituted(lines, {"A", "B", "C", "D", "E"});
  ASSERT_EQ(out.size(), 120u);
  EXPECT_EQ(out[117], std::string(10, ' ') + "A" + std::string(29, ' ') + "B");
  EXPECT_EQ(out[118], std::string(10, ' ') + "C" + std::string(29, ' ') + "D");
  EXPECT_EQ(out[119], std::string(10, ' ') + "E");
}

}  // namespace
}  // namespace ny94::test
