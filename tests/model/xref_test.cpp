#include <gtest/gtest.h>

#include <array>
#include <tuple>

#include "model/session_fixture.h"

namespace ny94::test {
namespace {

using model::kXref;
using model::ParentInfo;
using model::XrefRow;

std::tuple<int, int, int> as_tuple(const ParentInfo& p) { return {p.parent, p.primary_line, p.secondary_line}; }

TEST(Xref, RowsApplyOnlyToTheReturnOfTheirMainForm) {
  // Rows 0-16 hang on form 1, 17-26 on form 2, 27-43 on form 3; rows 44-45
  // hang on form 5 (itself on form 1), rows 46-47 on form 7 (on form 3).
  struct Block { int first, last, main_form; };
  constexpr std::array<Block, 5> kBlocks = {{{0, 16, 1}, {17, 26, 2}, {27, 43, 3}, {44, 45, 1}, {46, 47, 3}}};
  SessionFixture fx;
  for (int main_form = 0; main_form <= 3; ++main_form) {
    fx.f.ret.copies.entries[0].form = static_cast<uint8_t>(main_form);
    for (const Block& b : kBlocks) {
      for (int row = b.first; row <= b.last; ++row) {
        EXPECT_EQ(model::row_valid(fx.f, row), main_form == b.main_form) << "row " << row << " main form " << main_form;
      }
    }
    EXPECT_FALSE(model::row_valid(fx.f, model::kXrefRows)) << "the end row";
  }
  EXPECT_EQ(kXref[model::kXrefRows].child, model::kXrefEnd);
}

TEST(Xref, ParentOfFollowsTheMainForm) {
  struct Case { int main_form, form; std::tuple<int, int, int> expected; };
  const Case cases[] = {
      {1, 4, {5, 0, 0}},    {3, 4, {7, 0, 0}},   {2, 4, {0, 0, 0}},     {1, 14, {5, 10, 10}},
      {1, 26, {1, 22, 22}}, {2, 26, {2, 22, 22}}, {3, 26, {3, 23, 23}}, {3, 20, {3, 172, 172}},
      {1, 8, {0, 0, 0}},    {1, 25, {0, 0, 0}},   {1, 1, {0, 0, 0}},
  };
  SessionFixture fx;
  for (const Case& c : cases) {
    fx.f.ret.copies.entries[0].form = static_cast<uint8_t>(c.main_form);
    EXPECT_EQ(as_tuple(model::parent_of(fx.f, c.form)), c.expected) << "form " << c.form << " main form " << c.main_form;
  }
}

TEST(Xref, ChildListedTwiceForOneParentGetsASecondaryLine) {
  // Form 9 twice on form 1 (lines 5 and 7), once on form 2; form 4 under
  // form 9 is valid wherever form 9 is.
  constexpr std::array<XrefRow, 6> table = {{{9, 1, 5}, {9, 2, 3}, {9, 1, 7}, {4, 9, 2}, {4, 3, 8}, {model::kXrefEnd, 0, 0}}};
  EXPECT_EQ(as_tuple(model::parent_in(table, 1, 9)), std::make_tuple(1, 5, 7));
  EXPECT_EQ(as_tuple(model::parent_in(table, 2, 9)), std::make_tuple(2, 3, 3));
  EXPECT_EQ(as_tuple(model::parent_in(table, 3, 9)), std::make_tuple(0, 0, 0));
  EXPECT_EQ(as_tuple(model::parent_in(table, 2, 4)), std::make_tuple(9, 2, 2));
  EXPECT_EQ(as_tuple(model::parent_in(table, 3, 4)), std::make_tuple(3, 8, 8));
  EXPECT_TRUE(model::row_valid_in(table, 2, 3));
  EXPECT_FALSE(model::row_valid_in(table, 3, 3));
  // Rows after the end row are not part of the table.
  constexpr std::array<XrefRow, 2> ended = {{{model::kXrefEnd, 0, 0}, {9, 1, 5}}};
  EXPECT_EQ(model::parent_in(ended, 1, 9).parent, 0);
}

TEST(Xref, CanAttachAnswersWithTheMessageThatApplies) {
  struct Case { int main_form, form, expected; };
  const Case cases[] = {
      {1, 2, 23},   // another main form: only from the main menu
      {1, 25, 25},  // the statement form hangs on any line, by F6
      {1, 1, 25},   // the return's own main form is in no row either
      {1, 4, 0},  {3, 4, 0}, {2, 4, 27},   // form 4 through form 5 or 7
      {2, 14, 27}, {1, 8, 27}, {3, 8, 0}, {2, 26, 0},
  };
  SessionFixture fx;
  for (const Case& c : cases) {
    fx.start_return(c.main_form);
    EXPECT_EQ(model::can_attach(fx.f, c.form), c.expected) << "form " << c.form << " main form " << c.main_form;
  }
}

}  // namespace
}  // namespace ny94::test
