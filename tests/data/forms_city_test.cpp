// The City and Yonkers forms as delivered: the NYC-202, NYC-202EZ, NYC-203,
// NYC-5UB and Y-203 screens read back through the program's own loader, and
// the field constants the computations use, against the record members,
// guards and lines of those forms.
#include <gtest/gtest.h>

#include "support/delivered_screens.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "model/xref.h"
#include "ny94/fields.h"
#include "platform/headless_console.h"
#include "platform/machine.h"
#include "screen/formtable.h"
#include "screen/packed.h"
#include "screen/screenfile.h"
#include "screen/ui.h"

namespace ny94 {
namespace {

namespace F = fields;

constexpr int kCityForms[] = {17, 18, 19, 20, 21};

struct Program : test::DeliveredScreens {
  int offset(const screen::FieldDesc& f) const { return offset_of(f); }
};

std::string expanded(const screen::ScreenBuffers& b, const screen::TextLine& line) {
  return screen::expand_text(b.line_text(line));
}

// Members the computations read and write, at the offsets and widths the
// record layouts give them (texts: width + 1 bytes; index -1: the layout
// does not fix the field's number).
struct Member {
  int form;
  F::Field field;
  int index, offset;
  char type;
  int width;
};
const Member kMembers[] = {
    {17, F::NYC202::fiscal_begin, 0, 0, 'A', 7},   {17, F::NYC202::fiscal_end, 1, 8, 'A', 9},
    {17, F::NYC202::ubtName, 3, 19, 'A', 30},      {17, F::NYC202::ubt_cname, 4, 50, 'A', 30},
    {17, F::NYC202::ubt_caddr, 5, 81, 'A', 30},    {17, F::NYC202::ubt_ccity, 6, 112, 'A', 30},
    {17, F::NYC202::ubtPhone, 7, 143, 'A', 12},    {17, F::NYC202::ubtSSN1, -1, 165, 'A', 11},
    {17, F::NYC202::ubtEID, -1, 177, 'A', 11},     {17, F::NYC202::ubt_cprod, -1, 189, 'A', 4},
    {17, F::NYC202::ubtF1, -1, 1144, 'A', 39},     {17, F::NYC202::ubtF3_1, -1, 1239, 'A', 42},
    {17, F::NYC202::ubtF3_2, -1, 1282, 'A', 10},   {18, F::NYC202EZ::fiscal_begin, 0, 0, 'A', 7},
    {18, F::NYC202EZ::fiscal_end, 1, 8, 'A', 9},   {18, F::NYC202EZ::ubzName, -1, -1, 'A', 30},
    {18, F::NYC202EZ::ubz_cname, -1, -1, 'A', 30}, {18, F::NYC202EZ::ubz_caddr, -1, -1, 'A', 30},
    {18, F::NYC202EZ::ubz_ccity, -1, -1, 'A', 30}, {18, F::NYC202EZ::ubzPhone, -1, -1, 'A', 12},
    {18, F::NYC202EZ::ubzSSN1, -1, -1, 'A', 11},   {18, F::NYC202EZ::ubz_cprod, -1, -1, 'A', 4},
    {18, F::NYC202EZ::ubz_cbus, -1, -1, 'A', 39},  {18, F::NYC202EZ::ubzA, -1, -1, 'A', 42},
    {18, F::NYC202EZ::months, -1, 236, 'I', 2},    {19, F::NYC203::earner, 0, 0, 'B', 1},
    {19, F::NYC203::part_year, 1, 1, 'B', 1},      {19, F::NYC203::full_year, 2, 2, 'B', 1},
    {19, F::NYC203::period_start, 3, 3, 'A', 8},   {19, F::NYC203::period_end, 4, 12, 'A', 8},
    {19, F::NYC203::months, 5, 22, 'I', 2},        {21, F::Y203::earner, 0, 0, 'B', 1},
    {21, F::Y203::part_year, 1, 1, 'B', 1},        {21, F::Y203::full_year, 2, 2, 'B', 1},
    {21, F::Y203::period_start, 3, 3, 'A', 8},     {21, F::Y203::period_end, 4, 12, 'A', 8},
    {21, F::Y203::months, 5, 22, 'I', 2},          {20, F::NYC5UB::import, 0, 0, 'B', 1},
    {20, F::NYC5UB::fiscal_begin, 1, 1, 'A', 7},   {20, F::NYC5UB::fiscal_end, 2, 9, 'A', 8},
};

TEST(FormsCityLayout, MembersMatchTheConstantsAndTheLoadedScreens) {
  Program p;
  for (const Member& m : kMembers) {
    SCOPED_TRACE(testing::Message() << "form " << m.form << " field " << m.field.index);
    if (m.index >= 0) {
      EXPECT_EQ(m.field.index, m.index);
    }
    if (m.offset >= 0) {
      EXPECT_EQ(m.field.offset, m.offset);
    }
    EXPECT_EQ(m.field.type, m.type);
    EXPECT_EQ(m.field.width, m.width);
    const auto& fields = p.load(m.form);
    ASSERT_LT(m.field.index, static_cast<int>(fields.size()));
    const screen::FieldDesc& f = fields[static_cast<size_t>(m.field.index)];
    EXPECT_EQ(screen::type_letter(f.type), m.type);
    EXPECT_EQ(f.width, m.width);
    EXPECT_EQ(p.offset(f), m.field.offset);
  }
}

// Every 32-bit line the computations name by its offset: amounts ("$"),
// ratios in ten-thousandths ("%") and counts ("N").
struct Amounts {
  int form;
  char type;
  std::vector<int> offsets;
};
std::vector<int> from_to(int first, int last) {
  std::vector<int> v;
  for (int o = first; o <= last; o += 4) v.push_back(o);
  return v;
}
std::vector<int> joined(std::initializer_list<std::vector<int>> parts) {
  std::vector<int> v;
  for (const auto& part : parts) v.insert(v.end(), part.begin(), part.end());
  return v;
}

TEST(FormsCityLayout, EveryLineNamedByItsOffsetHasItsKind) {
  const Amounts table[] = {
      {17, '$',
       joined({{194, 198}, from_to(208, 244), from_to(256, 340), {350}, from_to(354, 462),
               {492, 516, 558, 582, 624, 648, 690, 714, 730, 738},
               {768, 792, 834, 858, 900, 924, 966, 990, 1006, 1014}, from_to(1020, 1040),
               {1056, 1060, 1068, 1072, 1092, 1100, 1108}, from_to(1116, 1140)})},
      {17, '%', {204, 1052, 1064, 1076, 1084}},
      // days and months of the exemption, Schedules C, the employees columns
      {17, 'N', {248, 252, 346, 512, 578, 644, 710, 734, 788, 854, 920, 986, 1010}},
      {18, '$', joined({from_to(204, 232), from_to(238, 254)})},
      {20, '$', joined({from_to(18, 30), from_to(38, 94)})},
  };
  Program p;
  for (const Amounts& a : table) {
    const auto& fields = p.load(a.form);
    std::set<int> missing(a.offsets.begin(), a.offsets.end());
    for (const screen::FieldDesc& f : fields) {
      const int at = p.offset(f);
      if (missing.erase(at) == 0) continue;
      EXPECT_EQ(screen::type_letter(f.type), a.type) << "form " << a.form << " offset " << at;
    }
    for (int at : missing) ADD_FAILURE() << "form " << a.form << ": no field at offset " << at;
  }
  // The check boxes of the business forms and of the installments.
  struct Box {
    int form, offset;
  };
  for (const Box b : {Box{17, 18}, Box{17, 202}, Box{17, 203}, Box{17, 344}, Box{18, 18}, Box{20, 0},
                      Box{20, 34}, Box{20, 35}, Box{20, 36}, Box{20, 37}}) {
    bool found = false;
    for (const screen::FieldDesc& f : p.load(b.form)) {
      if (p.offset(f) != b.offset) continue;
      found = true;
      EXPECT_EQ(screen::type_letter(f.type), 'B') << b.form << " " << b.offset;
    }
    EXPECT_TRUE(found) << "form " << b.form << ": no box at offset " << b.offset;
  }
}

// The earnings-tax copies allocate wages by counts of days (16-bit) into a
// ratio and an amount: after the texts of the schedule's head, the wage
// lines come in this order.
TEST(FormsCityLayout, WageAllocationOfTheEarningsTaxForms) {
  Program p;
  for (int form : {19, 21}) {
    std::string kinds;
    const auto& fields = p.load(form);
    for (size_t i = 6; i < fields.size() && kinds.size() < 12; ++i) {
      const char letter = screen::type_letter(fields[i].type);
      if (letter != 'A') kinds += letter;
    }
    EXPECT_EQ(kinds, "$IIIIIIIII%$") << form;
  }
}

// The record sizes are those of the layouts; how the fields fill them is
// checked for every form in forms_records_test.cpp.
TEST(FormsCityLayout, RecordSizesAreTheLayouts) {
  EXPECT_EQ(F::NYC202::kRecordSize, screen::kRecordSizes[17]);
  EXPECT_EQ(F::NYC202EZ::kRecordSize, screen::kRecordSizes[18]);
  EXPECT_EQ(F::NYC203::kRecordSize, screen::kRecordSizes[19]);
  EXPECT_EQ(F::NYC5UB::kRecordSize, screen::kRecordSizes[20]);
  EXPECT_EQ(F::Y203::kRecordSize, screen::kRecordSizes[21]);
}

// Guard n is the line flag byte of field n: the line it keeps from being
// recomputed.  The preparer reaches each of them to override it (F9) or to
// attach a statement (F6), so every guarded line is a cursor stop.
struct Guard {
  int form, index, offset;
};
const Guard kGuards[] = {
    {17, 18, 204},  {17, 23, 224}, {17, 27, 240}, {17, 31, 256}, {17, 34, 268},  {17, 36, 276},
    {17, 52, 340},  {17, 54, 346}, {17, 56, 354}, {17, 58, 362}, {17, 81, 454},  {17, 170, 1140},
    {18, 16, 204},  {18, 18, 212}, {18, 19, 216}, {18, 22, 228}, {19, 5, 22},    {21, 5, 22},
    {20, 14, 50},   {20, 17, 62},  {20, 20, 74},  {20, 23, 86},
};

TEST(FormsCityLines, GuardsStandOnTheLinesTheyKeep) {
  Program p;
  for (const Guard& g : kGuards) {
    SCOPED_TRACE(testing::Message() << "form " << g.form << " guard " << g.index);
    const auto& fields = p.load(g.form);
    ASSERT_LT(g.index, static_cast<int>(fields.size()));
    const screen::FieldDesc& f = fields[static_cast<size_t>(g.index)];
    EXPECT_EQ(p.offset(f), g.offset);
    EXPECT_FALSE(f.is_protected());
  }
}

// None of these forms carries a supporting form of the cross-reference
// table; their amount lines that a preparer itemises carry a statement,
// labelled with the form's own line number.
TEST(FormsCityLines, OnlyStatementsHangOnTheirLines) {
  const std::set<std::string> reserved = {"SSN", "MDY", "DT1", "DT2", "MY",  "PH",  "EID", "EE",  "YSJ",
                                          "X",   "SDX", "UP",  "mm",  "dd",  "1-2", "1-3", "1-4", "1-5",
                                          "1-6", "1-7", "COU", "ST"};
  Program p;
  for (int form : kCityForms) {
    const auto& fields = p.load(form);
    for (const model::XrefRow& row : model::kXref) {
      if (row.child == model::kXrefEnd || row.parent != form) continue;
      ASSERT_LT(row.line, fields.size());
      EXPECT_EQ(fields[row.line].linked_form, row.child) << form << " line " << row.line;
    }
    std::set<std::string> labels;
    int statements = 0;
    for (size_t i = 0; i < fields.size(); ++i) {
      const screen::FieldDesc& f = fields[i];
      if (f.linked_form == 0) continue;
      SCOPED_TRACE(testing::Message() << "form " << form << " field " << i);
      ASSERT_EQ(f.linked_form, 25);
      ++statements;
      EXPECT_FALSE(f.is_protected());
      EXPECT_EQ(screen::type_letter(f.type), '$');
      ASSERT_TRUE(f.has_code);
      EXPECT_GE(f.code.size(), 1u);
      EXPECT_LE(f.code.size(), 3u);
      EXPECT_EQ(reserved.count(f.code), 0u) << f.code;
      EXPECT_TRUE(labels.insert(f.code).second) << "label " << f.code << " used twice";
    }
    if (form != 20) {
      EXPECT_GT(statements, 0) << form;
    }
  }
}

TEST(FormsCityLines, TemplatesAndChecksOfTheEnteredLines) {
  struct Code {
    int form;
    F::Field field;
    const char* code;
  };
  const Code codes[] = {
      {17, F::NYC202::ubtPhone, "PH"},       {17, F::NYC202::ubtSSN1, "SSN"},
      {17, F::NYC202::ubtEID, "EID"},        {17, F::NYC202::final_return, "X"},
      {17, F::NYC202::a2_books, "X"},        {18, F::NYC202EZ::ubzPhone, "PH"},
      {18, F::NYC202EZ::ubzSSN1, "SSN"},     {18, F::NYC202EZ::final_return, "X"},
      {19, F::NYC203::earner, "EE"},         {19, F::NYC203::part_year, "X"},
      {19, F::NYC203::full_year, "X"},       {19, F::NYC203::period_start, "MDY"},
      {19, F::NYC203::period_end, "MDY"},    {21, F::Y203::earner, "EE"},
      {21, F::Y203::part_year, "X"},         {21, F::Y203::full_year, "X"},
      {21, F::Y203::period_start, "MDY"},    {21, F::Y203::period_end, "MDY"},
      {20, F::NYC5UB::import, "X"},          {20, F::NYC5UB::from_april, "X"},
      {20, F::NYC5UB::from_september, "X"},  {20, F::NYC5UB::from_june, "X"},
      {20, F::NYC5UB::january_only, "X"},
  };
  Program p;
  for (const Code& c : codes) {
    const screen::FieldDesc& f = p.load(c.form)[static_cast<size_t>(c.field.index)];
    EXPECT_EQ(f.code, c.code) << "form " << c.form << " field " << c.field.index;
    EXPECT_FALSE(f.is_protected()) << "form " << c.form << " field " << c.field.index;
  }
}

// Each page is an 80 x 25 facsimile: the form's number and title on row 2,
// everything inside the working area, and room for the blank the field
// editor draws on each side of a field.
TEST(FormsCityPages, EveryPageShowsTheFormInTheWorkingArea) {
  const std::pair<int, std::string> numbers[] = {
      {17, "NYC-202 "}, {18, "NYC-202EZ "}, {19, "NYC-203 "}, {20, "NYC-5UB "}, {21, "Y-203 "}};
  Program p;
  for (const auto& [form, number] : numbers) {
    const auto& fields = p.load(form);
    const screen::ScreenBuffers& b = p.s.store.forms;
    ASSERT_GE(p.s.forms[form].pages, 2) << form;
    for (int page = 1; page <= p.s.forms[form].pages; ++page) {
      SCOPED_TRACE(testing::Message() << "form " << form << " page " << page);
      const screen::PageRange r = screen::page_range(p.s, form, page);
      ASSERT_LT(r.first_line, r.end_line);
      ASSERT_LT(r.first_field, r.end_field);
      const screen::TextLine& title = b.lines[static_cast<size_t>(r.first_line)];
      EXPECT_EQ(title.row(), 2);
      EXPECT_EQ(expanded(b, title).rfind(number, 0), 0u) << expanded(b, title);
      for (int i = r.first_line + 1; i < r.end_line; ++i) {
        const screen::TextLine& line = b.lines[static_cast<size_t>(i)];
        EXPECT_GE(line.row(), 3);
        EXPECT_LE(line.row(), 22);
        EXPECT_LE(line.column + expanded(b, line).size() - 1, 80u);
      }
      for (int i = r.first_field; i < r.end_field; ++i) {
        const screen::FieldDesc& f = fields[static_cast<size_t>(i)];
        EXPECT_GE(f.row, 3);
        EXPECT_LE(f.row, 22);
        EXPECT_GE(f.column, 2);
        EXPECT_LE(f.column + f.width, 80) << "field " << i;
      }
    }
  }
}

}  // namespace
}  // namespace ny94
