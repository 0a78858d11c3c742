// Form entry end to end on the headless console: a return typed in from the
// return menu, as a preparer would.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "ny94/fields.h"
#include "support/program_fixture.h"

namespace ny94::test {
namespace {

class FormEntry : public ProgramFixture, public ::testing::Test {
 protected:
  std::string main_text(int offset, int width) const {
    return std::string(reinterpret_cast<const char*>(program->screen.records.main.data()) + offset, width);
  }
  int32_t main_amount(int offset) const {
    int32_t v;
    std::memcpy(&v, program->screen.records.main.data() + offset, 4);
    return v;
  }
  // Index of the key read when `marker` was last on row r.
  size_t key_showing(int r, const std::string& marker) const {
    for (size_t i = console().history.size(); i-- > 0;)
      if (row_at_key(i, r).find(marker) != std::string::npos) return i;
    return SIZE_MAX;
  }
  const RecordingConsole& console() const { return const_cast<FormEntry*>(this)->ProgramFixture::console(); }
};

TEST_F(FormEntry, TypedNamesAndNumbersAreFormattedAndStored) {
  // New IT-201; first name, last name, SSN typed as nine digits.
  ASSERT_EQ(run("11JOHN{TAB}SMITH{TAB}123456789{TAB}{F10}Y Q"), 0);
  EXPECT_EQ(main_text(fields::IT201::yname.offset, 4), "JOHN");
  EXPECT_EQ(main_text(fields::IT201::lname.offset, 5), "SMITH");
  EXPECT_EQ(main_text(fields::IT201::yssn.offset, 11), "123-45-6789");
  const size_t asked = key_showing(10, "OK to quit without saving tax return?");
  ASSERT_NE(asked, SIZE_MAX) << "the quit question was not asked";
}

TEST_F(FormEntry, TitleAndPageIndicator) {
  ASSERT_EQ(run("11{PGDN}{F10}YQ"), 0);
  const size_t first = 2;  // the first key read in form entry
  EXPECT_EQ(row_at_key(first, 24, 69, 80), "PG  1 of " + std::string(row_at_key(first, 24, 78, 80)));
  EXPECT_NE(row_at_key(first, 1).find("["), std::string::npos);
  EXPECT_EQ(row_at_key(first + 1, 24, 69, 74), "PG  2 ");
}

TEST_F(FormEntry, SavedReturnLeavesWithoutAsking) {
  // Nothing typed: the return is still saved, F10 leaves at once.
  ASSERT_EQ(run("11{F10}Q"), 0);
  EXPECT_EQ(console().history.size(), 4u);
}

TEST_F(FormEntry, SummaryScreenShowsAndReturns) {
  ASSERT_EQ(run("11{ALT-T}{ENTER}{F10}Q"), 0);
  EXPECT_NE(key_showing(4, "TAX RETURN SUMMARY"), SIZE_MAX);
}

TEST_F(FormEntry, FormsListStartsBelowItsHeader) {
  ASSERT_EQ(run("11{F8}{ESC}{F10}Q"), 0);
  const size_t list = 3;
  EXPECT_NE(row_at_key(list, 5).find("Forms and Schedules"), std::string::npos);
}

}  // namespace
}  // namespace ny94::test
