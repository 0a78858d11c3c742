// Deleting copies as the delete dialog, the empty statement and the
// worksheet that no longer applies do it: descendants go too, the parent's
// lines are cleared by their kind or kept, later copies of the form move up
// a number with their postings and children, and the list is closed up and
// relinked.
#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "model/delete_copy.h"
#include "model/session_fixture.h"
#include "recalc/record_access.h"

namespace ny94::test {
namespace {

constexpr int kCityEarnings = 19;
constexpr int kCityEarningsLine = 107;  // its line on form 1
constexpr int kSchedule = 5;            // IT-201-ATT, on line 96 of form 1
constexpr int kScheduleLine = 96;
constexpr int kUnderSchedule = 4;       // on line 0 of form 5
constexpr int kStatement = 25;
constexpr int kWageStatements = 26;
constexpr int kWageLine = 22;

const screen::FieldDesc& line_of(SessionFixture& fx, int form, int line) {
  screen::load_screen(fx.s, form);
  screen::select_form(fx.s, form);
  return fx.s.store.forms.fields[static_cast<size_t>(line)];
}
int32_t main_line(SessionFixture& fx, int line) { return recalc::get32(line_of(fx, 1, line).value); }
void set_main_line(SessionFixture& fx, int line, int32_t v) { recalc::put32(line_of(fx, 1, line).value, v); }

// The work area of a copy, brought into memory the way form entry does it.
uint8_t* record_of(SessionFixture& fx, int form, int copy) {
  screen::load_screen(fx.s, form);
  screen::select_form(fx.s, form);
  EXPECT_EQ(model::select_copy(fx.f, form, copy), 1);
  return fx.s.records.work.data();
}

void expect_no_copies(const SessionFixture& fx, int form) {
  const screen::FormEntry& e = fx.s.forms[form];
  EXPECT_EQ(e.copies, 0) << form;
  EXPECT_EQ(e.first_copy, 0) << form;
  EXPECT_EQ(e.last_copy, 0) << form;
  EXPECT_EQ(e.loaded_copy, 0) << form;
}

TEST(DeleteCopy, ScheduleGoesWithItsStatementAndGrandchild) {
  SessionFixture fx;
  fx.start_return(1);
  ASSERT_EQ(model::create_copy_from_xref(fx.f, kUnderSchedule), 2);  // form 5 is made first, as 1
  ASSERT_EQ(model::attach_copy(fx.f, kStatement, 2, 2), 3);          // on line 2 of the grandchild
  ASSERT_EQ(model::attach_copy(fx.f, kStatement, 1, 3), 4);          // on line 3 of the schedule
  ASSERT_EQ(model::create_copy_from_xref(fx.f, kWageStatements), 5);
  ASSERT_EQ(model::attach_copy(fx.f, kStatement, 0, kStatementLine), 6);  // statement copy 3
  set_main_line(fx, kScheduleLine, 12345);
  fx.f.shown_copy = 3;  // the preparer looks at the grandchild's statement

  model::delete_copy(fx.f, 1, true);
  model::compact_copy_list(fx.f);

  // Left: the W-2 (was 5) and the main line's statement (was 6), which is
  // now the only statement and so copy number 1.
  const model::CopyList& list = fx.f.ret.copies;
  ASSERT_EQ(list.count, 2);
  EXPECT_EQ(fx.entry(1).form, kWageStatements);
  EXPECT_EQ(fx.entry(2).form, kStatement);
  EXPECT_EQ(fx.entry(2).copy_number, 1);
  EXPECT_EQ(fx.entry(2).next_copy, 2);
  expect_no_copies(fx, kSchedule);
  expect_no_copies(fx, kUnderSchedule);
  const screen::FormEntry& statements = fx.s.forms[kStatement];
  EXPECT_EQ(statements.copies, 1);
  EXPECT_EQ(statements.first_copy, 2);
  EXPECT_EQ(statements.last_copy, 2);
  EXPECT_EQ(fx.line_flag(1, kScheduleLine), 0);
  EXPECT_EQ(fx.line_flag(1, kWageLine), 1);
  EXPECT_EQ(fx.line_flag(1, kStatementLine), 2);
  EXPECT_EQ(main_line(fx, kScheduleLine), 0);
  EXPECT_EQ(fx.f.shown_copy, 0) << "the shown copy went with its ancestors: the main return is shown";
}

TEST(DeleteCopy, ThirdEarnerBecomesTheSecondWithPostingsRecordAndChildren) {
  SessionFixture fx;
  fx.start_return(1);
  for (int n = 1; n <= 3; ++n) ASSERT_EQ(model::create_copy_from_xref(fx.f, kCityEarnings), n);
  ASSERT_EQ(model::create_copy_from_xref(fx.f, kWageStatements), 4);
  ASSERT_EQ(model::attach_copy(fx.f, kStatement, 3, 2), 5);  // on line 2 of the third earner
  for (int n = 1; n <= 3; ++n) record_of(fx, kCityEarnings, n)[0] = static_cast<uint8_t>('0' + n);
  uint8_t* posting = fx.f.ret.posting.data();
  auto at = [posting](int position) { return posting + position - recalc::kPostingFirst; };
  // Copy n: earner code at 328 + n, amounts at 334, 358 and 382 + 4n.
  for (int n = 1; n <= 3; ++n) {
    *at(328 + n) = static_cast<uint8_t>('A' + n);
    recalc::put32(at(334 + 4 * n), 100 * n);
    recalc::put32(at(358 + 4 * n), 1000 * n);
    recalc::put32(at(382 + 4 * n), 10000 * n);
  }
  fx.f.shown_copy = 3;

  model::delete_copy(fx.f, 2, true);
  model::compact_copy_list(fx.f);

  const model::CopyList& list = fx.f.ret.copies;
  ASSERT_EQ(list.count, 4);
  EXPECT_EQ(fx.entry(1).form, kCityEarnings);
  EXPECT_EQ(fx.entry(1).copy_number, 1);
  EXPECT_EQ(fx.entry(2).form, kCityEarnings);
  EXPECT_EQ(fx.entry(2).copy_number, 2) << "copy 3 is now copy 2";
  EXPECT_EQ(fx.entry(3).form, kWageStatements);
  EXPECT_EQ(fx.entry(4).form, kStatement);
  EXPECT_EQ(fx.entry(4).parent_form, kCityEarnings);
  EXPECT_EQ(fx.entry(4).parent_copy, 2) << "the statement follows its earner to copy number 2";
  const screen::FormEntry& e = fx.s.forms[kCityEarnings];
  EXPECT_EQ(e.copies, 2);
  EXPECT_EQ(e.first_copy, 1);
  EXPECT_EQ(e.last_copy, 2);
  EXPECT_EQ(fx.entry(1).next_copy, 2);
  EXPECT_EQ(fx.entry(2).next_copy, 2);
  EXPECT_EQ(fx.s.forms[kWageStatements].first_copy, 3);
  EXPECT_EQ(fx.line_flag(1, kWageLine), 3);
  EXPECT_EQ(fx.line_flag(1, kCityEarningsLine), 2);
  EXPECT_EQ(fx.f.shown_copy, 2) << "the shown third earner moved to index 2";

  // Position 1 keeps the first earner's; position 2 now holds the third's.
  EXPECT_EQ(*at(328 + 1), 'B');
  EXPECT_EQ(recalc::get32(at(334 + 4)), 100);
  EXPECT_EQ(*at(328 + 2), 'D');
  EXPECT_EQ(recalc::get32(at(334 + 8)), 300);
  EXPECT_EQ(recalc::get32(at(358 + 8)), 3000);
  EXPECT_EQ(recalc::get32(at(382 + 8)), 30000);
  // Each surviving earner keeps its own record through the temp work file.
  EXPECT_EQ(record_of(fx, kCityEarnings, 1)[0], '1');
  EXPECT_EQ(record_of(fx, kCityEarnings, 2)[0], '3');
  // Its statement hangs on its line again, under its new index.
  record_of(fx, kCityEarnings, 2);
  EXPECT_EQ(fx.line_flag(kCityEarnings, 2), 4);
}

TEST(DeleteCopy, TempFileFailureLeavesTheRecordInMemoryWhole) {
  // Earner 3 is in memory when earner 2 is deleted and the temp work file
  // cannot be written: earner 2 never comes into memory (message 19), so
  // the record there, earner 3's, is neither blanked nor lost, and it stays
  // loaded under its new index.
  SessionFixture fx;
  fx.options.temp_file_mode = 1;
  fx.start_return(1);
  for (int n = 1; n <= 3; ++n) ASSERT_EQ(model::create_copy_from_xref(fx.f, kCityEarnings), n);
  for (int n = 1; n <= 3; ++n) record_of(fx, kCityEarnings, n)[0] = static_cast<uint8_t>('0' + n);
  fx.set_temp_dir("Q:\\TMP");

  model::delete_copy(fx.f, 2, true);
  model::compact_copy_list(fx.f);

  EXPECT_EQ(fx.message_line(), SessionFixture::message(19));
  ASSERT_EQ(fx.f.ret.copies.count, 2);
  EXPECT_EQ(fx.entry(2).copy_number, 2);
  EXPECT_EQ(fx.s.forms[kCityEarnings].loaded_copy, 2);
  fx.set_temp_dir("C:\\TMP");
  EXPECT_EQ(record_of(fx, kCityEarnings, 2)[0], '3');
  EXPECT_EQ(record_of(fx, kCityEarnings, 1)[0], '1');
  EXPECT_EQ(record_of(fx, kCityEarnings, 2)[0], '3') << "stored and read back";
}

TEST(DeleteCopy, DeletedCopyInMemoryNeedsNoStoreToBringTheFirstBack) {
  // Earner 2 is in memory when it is deleted and the temp work file takes
  // no more writes (as on a full disk) but can still be read: the blanked
  // record of the deleted copy is never read again, so earner 1 comes back
  // from the file as it was instead of the blank being taken for it.
  SessionFixture fx;
  fx.start_return(1);
  for (int n = 1; n <= 3; ++n) ASSERT_EQ(model::create_copy_from_xref(fx.f, kCityEarnings), n);
  for (int n = 1; n <= 3; ++n) record_of(fx, kCityEarnings, n)[0] = static_cast<uint8_t>('0' + n);
  record_of(fx, kCityEarnings, 2);
  fx.options.temp_file_mode = 2;
  fx.f.temp.file = std::fopen(fx.temp_file().c_str(), "rb");
  ASSERT_NE(fx.f.temp.file, nullptr);

  model::delete_copy(fx.f, 2, true);
  model::compact_copy_list(fx.f);

  EXPECT_EQ(fx.s.forms[kCityEarnings].loaded_copy, 1);
  EXPECT_EQ(record_of(fx, kCityEarnings, 1)[0], '1');
  EXPECT_EQ(record_of(fx, kCityEarnings, 2)[0], '3');
  fx.f.temp.close();
}

TEST(DeleteCopy, WithoutClearingTheLineKeepsItsValue) {
  // As an empty statement leaves: its mark goes, the amount it never
  // replaced stays.
  SessionFixture fx;
  fx.start_return(1);
  ASSERT_EQ(model::attach_copy(fx.f, kStatement, 0, kStatementLine), 1);
  set_main_line(fx, kStatementLine, 12345);
  model::delete_copy(fx.f, 1, false);
  model::compact_copy_list(fx.f);
  EXPECT_EQ(fx.f.ret.copies.count, 0);
  expect_no_copies(fx, kStatement);
  EXPECT_EQ(fx.line_flag(1, kStatementLine), 0);
  EXPECT_EQ(main_line(fx, kStatementLine), 12345);
}

// The schedule's screen with one line of each kind, each of which takes a
// statement.
struct KindsFixture : SessionFixture {
  // The integer lies right before a single character, so that clearing
  // more than its two bytes would show.
  static constexpr int kKinds[] = {screen::kTypeText,  screen::kTypeInteger, screen::kTypeChar,    screen::kTypeYesNo,
                                   screen::kTypeWhole, screen::kTypeMoney,   screen::kTypePercent, screen::kTypeZero,
                                   screen::kTypeAt,    screen::kTypeDollars};
  KindsFixture() {
    std::map<int, Bytes> forms_data;
    for (int form = 1; form <= 26; ++form) forms_data[form] = test_form(form, 5);
    forms_data[1] = test_form(1, 185);
    forms_data[kStatement] = statement_form();
    Bytes schedule = page(1);
    int line = 0;
    for (const int kind : kKinds) {
      const int width = kind == screen::kTypeChar || kind == screen::kTypeYesNo ? 1 : 8;
      const Bytes d = field(1 + line, 1, kind, width, kStatement, std::to_string(line));
      schedule.insert(schedule.end(), d.begin(), d.end());
      ++line;
    }
    forms_data[kSchedule] = schedule;
    s.store.screen_file.close();  // the fixture's file is replaced
    write_file(c.str(), "VO94.S94", screen_file(forms_data).bytes);
    EXPECT_EQ(screen::load_catalogue(s), 1);
    screen::lay_out_records(s, true);
  }
};

TEST(DeleteCopy, ParentLineIsClearedByItsKind) {
  KindsFixture fx;
  fx.start_return(1);
  ASSERT_EQ(model::create_copy_from_xref(fx.f, kSchedule), 1);
  const int lines = static_cast<int>(std::size(KindsFixture::kKinds));
  for (int line = 0; line < lines; ++line) ASSERT_EQ(model::attach_copy(fx.f, kStatement, 1, line), 2 + line);
  // Every byte of every line's value is 11h to begin with.
  for (int line = 0; line < lines; ++line) {
    const screen::FieldDesc& d = line_of(fx, kSchedule, line);
    ASSERT_NE(d.value, nullptr);
    std::memset(d.value, 0x11, static_cast<size_t>(screen::value_size(d.type, d.width)));
  }

  for (int line = 0; line < lines; ++line) model::delete_copy(fx.f, 2 + line, true);
  model::compact_copy_list(fx.f);

  // Texts, single characters and yes/no answers keep their bytes; "I"
  // loses its 16 bits; every amount kind its 32 bits.
  struct Expected {
    int kind;
    std::vector<uint8_t> bytes;
  };
  const std::vector<Expected> cases = {
      {screen::kTypeText, std::vector<uint8_t>(9, 0x11)}, {screen::kTypeInteger, {0, 0}},
      {screen::kTypeChar, {0x11}},                          {screen::kTypeYesNo, {0x11}},
      {screen::kTypeWhole, {0, 0, 0, 0}},                   {screen::kTypeMoney, {0, 0, 0, 0}},
      {screen::kTypePercent, {0, 0, 0, 0}},                 {screen::kTypeZero, {0, 0, 0, 0}},
      {screen::kTypeAt, {0, 0, 0, 0}},                      {screen::kTypeDollars, {0, 0, 0, 0}},
  };
  for (int line = 0; line < lines; ++line) {
    const screen::FieldDesc& d = line_of(fx, kSchedule, line);
    const Expected& want = cases[static_cast<size_t>(line)];
    ASSERT_EQ(d.type_code(), want.kind);
    const std::vector<uint8_t> got(d.value, d.value + want.bytes.size());
    EXPECT_EQ(got, want.bytes) << "line " << line << " of kind " << screen::type_letter(d.type);
    EXPECT_EQ(fx.line_flag(kSchedule, line), 0) << line;
  }
  expect_no_copies(fx, kStatement);
}

}  // namespace
}  // namespace ny94::test
