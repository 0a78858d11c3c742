// Deleting copies as the computations do it (the worksheet that no longer
// applies) and as the delete dialog will: descendants go too, the parent's
// line is cleared, later copies of the form move up a number with their
// postings, and the list is closed up and relinked.
#include <gtest/gtest.h>

#include <cstring>

#include "forms/delete_copy.h"
#include "forms_fixture.h"
#include "recalc/record_access.h"

namespace ny94::test {
namespace {

constexpr int kCityEarnings = 19;
constexpr int kCityEarningsLine = 107;  // its line on form 1
constexpr int kAttachment = 5;
constexpr int kAttachmentLine = 96;
constexpr int kWageStatements = 26;
constexpr int kWageLine = 22;

int32_t main_line(FormsFixture& fx, int line) {
  screen::load_screen(fx.s, 1);
  screen::select_form(fx.s, 1);
  return recalc::get32(fx.s.store.forms.fields[static_cast<size_t>(line)].value);
}
void set_main_line(FormsFixture& fx, int line, int32_t v) {
  screen::load_screen(fx.s, 1);
  screen::select_form(fx.s, 1);
  recalc::put32(fx.s.store.forms.fields[static_cast<size_t>(line)].value, v);
}

TEST(It201DeleteCopy, CopyGoesWithItsDescendantsAndClearsItsLine) {
  FormsFixture fx;
  fx.start_return(1);
  ASSERT_EQ(forms::create_copy_from_xref(fx.f, 4), 2);  // form 5 first, then 4 under it
  set_main_line(fx, kAttachmentLine, 12345);

  forms::delete_copy(fx.f, 1, true);
  forms::compact_copy_list(fx.f);

  EXPECT_EQ(fx.f.ret.copies.count, 0);
  for (const int form : {4, kAttachment}) {
    const screen::FormEntry& e = fx.s.forms[form];
    EXPECT_EQ(e.copies, 0) << form;
    EXPECT_EQ(e.first_copy, 0) << form;
    EXPECT_EQ(e.last_copy, 0) << form;
    EXPECT_EQ(e.loaded_copy, 0) << form;
  }
  EXPECT_EQ(fx.line_flag(1, kAttachmentLine), 0);
  EXPECT_EQ(main_line(fx, kAttachmentLine), 0);
}

TEST(It201DeleteCopy, KeepingTheLineLeavesItsValue) {
  FormsFixture fx;
  fx.start_return(1);
  ASSERT_EQ(forms::create_copy_from_xref(fx.f, kAttachment), 1);
  set_main_line(fx, kAttachmentLine, 12345);
  forms::delete_copy(fx.f, 1, false);
  forms::compact_copy_list(fx.f);
  EXPECT_EQ(fx.line_flag(1, kAttachmentLine), 0);
  EXPECT_EQ(main_line(fx, kAttachmentLine), 12345);
}

TEST(It201DeleteCopy, LaterEarnersMoveUpWithTheirPostings) {
  FormsFixture fx;
  fx.start_return(1);
  for (int n = 1; n <= 3; ++n) ASSERT_EQ(forms::create_copy_from_xref(fx.f, kCityEarnings), n);
  ASSERT_EQ(forms::create_copy_from_xref(fx.f, kWageStatements), 4);
  constexpr int kStatement = 25;
  ASSERT_EQ(forms::attach_copy(fx.f, kStatement, 3, 2), 5);  // on line 2 of the third earner
  uint8_t* posting = fx.f.ret.posting.data();
  auto at = [posting](int position) { return posting + position - recalc::kPostingFirst; };
  for (int n = 1; n <= 3; ++n) {
    *at(328 + n) = static_cast<uint8_t>('A' + n);
    recalc::put32(at(334 + 4 * n), 100 * n);
    recalc::put32(at(358 + 4 * n), 1000 * n);
    recalc::put32(at(382 + 4 * n), 10000 * n);
  }

  forms::delete_copy(fx.f, 2, true);
  forms::compact_copy_list(fx.f);

  const forms::CopyList& list = fx.f.ret.copies;
  ASSERT_EQ(list.count, 4);
  EXPECT_EQ(list.entries[4].form, kStatement);
  EXPECT_EQ(list.entries[4].parent_form, kCityEarnings);
  EXPECT_EQ(list.entries[4].parent_copy, 2) << "the statement follows its earner to copy number 2";
  EXPECT_EQ(list.entries[1].form, kCityEarnings);
  EXPECT_EQ(list.entries[1].copy_number, 1);
  EXPECT_EQ(list.entries[2].form, kCityEarnings);
  EXPECT_EQ(list.entries[2].copy_number, 2) << "copy 3 is now copy 2";
  EXPECT_EQ(list.entries[3].form, kWageStatements);
  const screen::FormEntry& e = fx.s.forms[kCityEarnings];
  EXPECT_EQ(e.copies, 2);
  EXPECT_EQ(e.first_copy, 1);
  EXPECT_EQ(e.last_copy, 2);
  EXPECT_EQ(list.entries[1].next_copy, 2);
  EXPECT_EQ(list.entries[2].next_copy, 2);
  EXPECT_EQ(fx.s.forms[kWageStatements].first_copy, 3);
  EXPECT_EQ(fx.line_flag(1, kWageLine), 3);
  EXPECT_EQ(fx.line_flag(1, kCityEarningsLine), 2);

  EXPECT_EQ(*at(328 + 1), 'B');
  EXPECT_EQ(*at(328 + 2), 'D') << "the third earner's code moved to position 2";
  EXPECT_EQ(recalc::get32(at(334 + 8)), 300);
  EXPECT_EQ(recalc::get32(at(358 + 8)), 3000);
  EXPECT_EQ(recalc::get32(at(382 + 8)), 30000);
  EXPECT_EQ(recalc::get32(at(334 + 4)), 100);
}

}  // namespace
}  // namespace ny94::test
