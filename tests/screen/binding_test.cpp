#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "screenfile_fixture.h"

namespace ny94::test {
namespace {

using screen::kTypeChar;
using screen::kTypeInteger;
using screen::kTypeMoney;
using screen::kTypeText;
using screen::kTypeWhole;
using screen::kTypeYesNo;

// Offset of a bound field in the main record (forms 1 to 3) or the work area.
long offset_of(const ScreenFixture& f, int form, int field) {
  const uint8_t* value = f.s.store.forms.fields.at(field).value;
  if (value == nullptr) return -1;
  const uint8_t* base = form <= 3 ? f.s.records.main.data() : f.s.records.work.data();
  return value - base;
}

TEST(Binding, FixedFormsBindFieldsToTheirMembers) {
  struct Case {
    int form, field, offset;
  };
  const std::vector<Case> cases = {
      {1, 0, 0},      {1, 24, 401},    {1, 27, 412},    {1, 44, 472},    {1, 84, 715},
      {1, 136, 885},  {1, 137, 1093},  {1, 170, 1367},  {2, 31, 1380},   {2, 39, 444},
      {2, 47, 1433},  {2, 119, 1367},  {3, 21, 1434},   {3, 123, 714},   {3, 150, 1688},
      {3, 183, 1367}, {10, 18, 30},    {10, 27, 66},    {10, 51, 394},   {10, 68, 460},
      {13, 9, 28},    {13, 60, 268},   {13, 61, 269},   {13, 85, 420},
  };
  ScreenFixture f;
  const std::map<int, int> fields = {{1, 171}, {2, 120}, {3, 184}, {10, 69}, {13, 86}};
  std::map<int, Bytes> forms;
  for (const auto& [form, n] : fields) forms[form] = page_of_fields(n);
  f.install(forms);
  for (const auto& [form, n] : fields) {
    ASSERT_EQ(screen::load_screen(f.s, form), 1);
    for (const Case& c : cases) {
      if (c.form != form) continue;
      EXPECT_EQ(offset_of(f, form, c.field), c.offset) << "form " << form << " field " << c.field;
    }
  }
}

TEST(Binding, StatementFieldsFollowTheirLines) {
  ScreenFixture f;
  f.install({{25, page_of_fields(99)}});
  ASSERT_EQ(screen::load_screen(f.s, 25), 1);
  for (const int head : {0, 33, 66}) {
    EXPECT_EQ(offset_of(f, 25, head), 0);        // heading
    EXPECT_EQ(offset_of(f, 25, head + 1), 42);   // total
    EXPECT_EQ(offset_of(f, 25, head + 2), 46);   // title
  }
  for (int line = 0; line < 45; ++line) {
    const int amount = 2 * line + 4 + 3 * (line / 15);
    EXPECT_EQ(offset_of(f, 25, amount - 1), 87 + 31 * line) << "description of line " << line;
    EXPECT_EQ(offset_of(f, 25, amount), 1482 + 4 * line) << "amount of line " << line;
  }
}

TEST(Binding, GenericLayoutAlignsIntegersAndAmounts) {
  ScreenFixture f;
  f.install({{4, cat({page(1), field(1, 1, kTypeText, 3), field(2, 1, kTypeChar, 1),
                      field(3, 1, kTypeInteger, 5), field(4, 1, kTypeYesNo, 1),
                      field(5, 1, kTypeMoney, 10), field(6, 1, kTypeText, 2),
                      field(7, 1, kTypeWhole, 8), field(8, 1, kTypeInteger, 5)})}});
  ASSERT_EQ(screen::load_screen(f.s, 4), 1);
  const std::vector<long> expected = {0, 4, 6, 8, 10, 14, 18, 22};
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(offset_of(f, 4, static_cast<int>(i)), expected[i]) << "field " << i;
  }
}

TEST(Binding, FieldsOutsideTheTableOrTheRecordStayUnbound) {
  ScreenFixture f;
  Bytes form13 = page_of_fields(85);
  form13 = cat({form13, field(1, 1, kTypeText, 10)});  // field 85 at 420 needs 11 of 4 bytes left
  f.install({{1, page_of_fields(172)}, {13, form13}, {22, page_of_fields(8)}});

  ASSERT_EQ(screen::load_screen(f.s, 1), 1);
  EXPECT_EQ(offset_of(f, 1, 170), 1367);
  EXPECT_EQ(offset_of(f, 1, 171), -1);
  ASSERT_EQ(screen::load_screen(f.s, 13), 1);
  EXPECT_EQ(offset_of(f, 13, 84), 416);
  EXPECT_EQ(offset_of(f, 13, 85), -1);
  ASSERT_EQ(screen::load_screen(f.s, 22), 1);  // a 28-byte record holds seven amounts
  EXPECT_EQ(offset_of(f, 22, 6), 24);
  EXPECT_EQ(offset_of(f, 22, 7), -1);
}

TEST(Binding, MenuFieldsAreLeftToTheirDialogs) {
  ScreenFixture f;
  write_file(f.c.str(), "NYSCRN1.S94", cat({page(8), field(5, 10, kTypeText, 30)}));
  ASSERT_EQ(screen::load_screen(f.s, 0), 1);
  ASSERT_EQ(f.s.store.menus.fields.size(), 1u);
  EXPECT_EQ(f.s.store.menus.fields[0].value, nullptr);
}

TEST(Binding, TypeLetterUsesTheLowFourBits) {
  const std::vector<std::pair<uint8_t, char>> cases = {
      {0, 'A'}, {1, 'B'}, {2, 'Y'}, {3, 'I'}, {0x83, 'I'}, {4, 'N'}, {0x45, '$'},
      {6, '%'}, {7, 'Z'}, {8, '@'}, {9, 'X'}, {10, 'X'}, {12, 'X'}, {0xCF, 'X'},
  };
  for (const auto& [type, letter] : cases) EXPECT_EQ(screen::type_letter(type), letter) << int(type);
}

TEST(Binding, RecordsLieEndToEndBeforeTheCache) {
  for (const bool with_cache : {true, false}) {
    SCOPED_TRACE(with_cache ? "with cache" : "without cache");
    ScreenFixture f;
    screen::lay_out_records(f.s, with_cache);
    uint32_t offset = 0;
    for (int form = 2; form < screen::kFormCount; ++form) {
      EXPECT_EQ(f.s.forms[form].record_offset, offset) << "form " << form;
      EXPECT_EQ(f.s.forms[form].record_size, screen::kRecordSizes[form]);
      offset += screen::kRecordSizes[form];
    }
    EXPECT_EQ(screen::supporting_record_bytes(), offset);
    const uint32_t cache_start = offset / 16 + 1;
    EXPECT_EQ(f.s.store.cache_next_unit, cache_start);
    EXPECT_EQ(f.s.store.cache_free_units, with_cache ? 3000u : 0u);
    EXPECT_EQ(f.s.records.block.size(), (cache_start + (with_cache ? 3000u : 0u)) * 16);
  }
}

TEST(BlankRecord, FieldsTakeTheEmptyValueOfTheirType) {
  ScreenFixture f;
  f.install({{4, cat({page(1), field(1, 1, kTypeText, 3), field(2, 1, kTypeChar, 1),
                      field(3, 1, kTypeInteger, 5), field(4, 1, kTypeYesNo, 1),
                      field(5, 1, kTypeMoney, 10)})}});
  ASSERT_EQ(screen::load_screen(f.s, 4), 1);
  f.s.records.work.fill(0xAA);
  f.s.records.line_flags[4].fill(0x55);

  screen::blank_record(f.s, 4);

  const std::vector<uint8_t> expected = {' ', ' ', ' ', 0, ' ', 0xAA, 0, 0, ' ', 0xAA, 0, 0, 0, 0, 0xAA};
  EXPECT_EQ(std::vector<uint8_t>(f.s.records.work.begin(), f.s.records.work.begin() + 15), expected);
  const auto& flags = f.s.records.line_flags[4];
  EXPECT_EQ(std::vector<uint8_t>(flags.begin(), flags.begin() + 6), (std::vector<uint8_t>{0, 0, 0, 0, 0, 0x55}));
}

TEST(BlankRecord, ShortReturnBlanksThroughFormOneFirst) {
  ScreenFixture f;
  f.install({{1, page_of_fields(32)}, {2, page_of_fields(32)}});
  f.s.records.main.fill(0xAA);
  f.s.records.line_flags[1].fill(0x55);
  f.s.forms[1].copies = 1;

  screen::blank_record(f.s, 2);

  auto amount = [&](int offset) {
    uint32_t v;
    std::memcpy(&v, f.s.records.main.data() + offset, 4);
    return v;
  };
  EXPECT_EQ(amount(420), 0u);   // field 31 of form 1
  EXPECT_EQ(amount(1380), 0u);  // field 31 of form 2
  EXPECT_EQ(amount(1600), 0xAAAAAAAAu);
  EXPECT_EQ(f.s.records.main[410], '1');
  EXPECT_EQ(f.s.records.main[1433], 'N');
  EXPECT_EQ(f.s.records.line_flags[1][31], 0);
  EXPECT_EQ(f.s.forms[1].copies, 0);
  EXPECT_EQ(f.s.forms[2].copies, 1);
  EXPECT_EQ(f.s.store.loaded_form, 2);
}

}  // namespace
}  // namespace ny94::test
