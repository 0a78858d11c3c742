// Alt+E in form entry, end to end on the headless console: the window "How
// this amount is computed" with the rule and the inputs, Enter going to an
// input's line, Esc closing the window.
#include <gtest/gtest.h>

#include <string>

#include "ny94/fields.h"
#include "support/form_spot.h"
#include "support/program_fixture.h"

namespace ny94::test {
namespace {

namespace L = fields::IT201;

class ExplainWindow : public ProgramFixture, public ::testing::Test {
 protected:
  std::string keys_to(int field) { return form_spot(dir.path(), 1, field).keys; }
  // The rows of the window at key n, joined.
  std::string window_at(long n) const {
    std::string text;
    for (int r = 3; r <= 22; ++r) text += row_at_key(static_cast<size_t>(n), r) + "\n";
    return text;
  }
};

TEST_F(ExplainWindow, AltEShowsTheRuleAndInputsAndEnterGoesToAnInput) {
  // Wages typed, then Alt+E on the taxable income line; Down and Enter on
  // its second input (line 33, a total) put the cursor on the next line
  // the preparer can type on, line 34, whose own window then opens.
  ASSERT_EQ(run("11" + keys_to(L::wages.index) + "45000{TAB}" + "{HOME}{PGUP}{PGUP}" + keys_to(L::taxable_income.index) +
                "{ALT-E}{DOWN}{ENTER}{ALT-E}{ESC}{F10}YQ"),
            0);
  const long first = first_key_showing(3, "How this amount is computed");
  ASSERT_GE(first, 0) << screen();
  const std::string window = window_at(first);
  EXPECT_NE(window.find("IT201  35 Taxable income (line 33 less line 34)"), std::string::npos) << window;
  EXPECT_NE(window.find("39,000.00  computed"), std::string::npos) << window;
  EXPECT_NE(window.find("IT201     33 Subtract line 32 from line 31"), std::string::npos) << window;
  EXPECT_NE(window.find("IT201     34 Dependent exemptions: number of dependents x 1,000"), std::string::npos) << window;
  const long second = first_key_showing(4, "IT201  34 Dependent exemptions", static_cast<size_t>(first) + 1);
  ASSERT_GT(second, first) << "Enter on line 33 went to line 34";
  EXPECT_NE(window_at(second).find("Entered on its line"), std::string::npos) << window_at(second);
  // Esc closes it: the page is back under it.
  EXPECT_EQ(row_at_key(static_cast<size_t>(second) + 1, 3).find("How this amount is computed"), std::string::npos);
  EXPECT_NE(row_at_key(static_cast<size_t>(second) + 1, 8).find("35 Taxable income"), std::string::npos)
      << row_at_key(static_cast<size_t>(second) + 1, 8);
}

}  // namespace
}  // namespace ny94::test
