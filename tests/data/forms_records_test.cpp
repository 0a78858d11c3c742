// The record of every form as the delivered screens bind it.  The record is
// what the computations, the temp work file and the return file copy byte
// for byte, so every field must hold its value inside it and no two fields
// may share a byte.  The stated exceptions: the statement form's three
// pages repeat their head fields (heading, total, title) on the same
// members, and the forms bound to fixed members (1, 2, 3, 10, 13, 25) need
// not fill their records; the other forms are laid out field after field
// and fill theirs to the last byte, with nothing but an alignment byte
// between two fields.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "screen/fixed_bindings.h"
#include "screen/formtable.h"
#include "screen/menu.h"
#include "screen/video.h"
#include "support/delivered_screens.h"

namespace ny94 {
namespace {

// The bytes a value takes by its type letter: a text and its terminator,
// one character, a 16-bit count, a 32-bit amount.
int bytes_by_letter(char letter, int width) {
  switch (letter) {
    case 'A': return width + 1;
    case 'B':
    case 'Y': return 1;
    case 'I': return 2;
    default: return 4;
  }
}

TEST(FormRecords, EveryFieldLiesInsideItsRecordWithoutOverlap) {
  for (int form = 1; form < screen::kFormCount; ++form) {
    SCOPED_TRACE("form " + std::to_string(form));
    test::DeliveredScreens p;
    const std::vector<screen::FieldDesc>& fields = p.load(form);
    ASSERT_FALSE(fields.empty());
    const int size = screen::kRecordSizes[static_cast<size_t>(form)];
    std::vector<int> owner(static_cast<size_t>(size), -1);
    int end = 0;
    for (size_t i = 0; i < fields.size(); ++i) {
      SCOPED_TRACE("field " + std::to_string(i));
      const screen::FieldDesc& f = fields[i];
      const int at = p.offset_of(f);
      const int bytes = screen::value_size(f.type, f.width);
      ASSERT_GE(at, 0) << "unbound";
      ASSERT_LE(at + bytes, size);
      EXPECT_EQ(bytes, bytes_by_letter(screen::type_letter(f.type), f.width));
      for (int b = at; b < at + bytes; ++b) {
        const int other = owner[static_cast<size_t>(b)];
        if (other >= 0) {
          const screen::FieldDesc& o = fields[static_cast<size_t>(other)];
          const bool same_member = p.offset_of(o) == at && screen::value_size(o.type, o.width) == bytes;
          EXPECT_TRUE(form == screen::kStatementForm && same_member) << "byte " << b << " is field " << other << "'s";
        }
        owner[static_cast<size_t>(b)] = static_cast<int>(i);
      }
      if (!screen::has_fixed_binding(form)) {
        EXPECT_GE(at, end) << "laid out after the field before it";
        EXPECT_LE(at - end, 1) << "only an alignment byte may lie between two fields";
      }
      end = std::max(end, at + bytes);
    }
    if (!screen::has_fixed_binding(form)) {
      EXPECT_EQ(end, size) << "the layout fills the record";
    }
  }
}

// F9 looks three columns left of a field for the "C" of a computed line.
// A computed line is protected, except the lines the cursor stops on so
// that the preparer can keep a figure of his own (F9) or attach a statement
// (F6): the lines guarded by their flag byte, the lines computed under some
// answers and typed under others, and the sums a supporting form may
// supply.  Those stops are listed here by form; every other stop is typed
// and shows no "C".  The one protected field without a "C" is the heading
// of the statement form, repeated on its three pages.
struct ComputedStops {
  int form;
  std::set<int> fields;
};
const ComputedStops kComputedStops[] = {
    {1, {55, 59, 60, 82, 88, 89, 95, 103, 105, 110}},
    {2, {51, 59, 62, 63, 67}},
    {3, {122, 128, 129, 136}},
    {4, {45, 59}},
    {5, {13}},
    {7, {13}},
    {10, {52, 53, 60, 68}},
    {11, {20, 34}},
    {12, {22, 24, 26, 28, 48, 50, 63, 64, 65, 69, 70, 71, 74, 75, 76, 78, 79, 80, 82, 83, 84, 86, 87, 88}},
    {13, {3, 4, 5, 16, 33, 36, 37, 38, 61, 65, 68, 73, 76, 81}},
    {15, {85, 86, 100, 109, 110}},
    {16, {5, 6, 7, 9}},
    {17, {18, 23, 27, 31, 34, 36, 52, 53, 54, 56, 58, 81, 170}},
    {18, {16, 18, 19, 22, 25}},
    {19, {5, 35, 36}},
    {20, {14, 17, 20, 23}},
    {21, {5, 35, 36}},
    {22, {5}},
};
const std::set<int> kStatementHeading = {0, 33, 66};

const std::set<int>& computed_stops(int form) {
  static const std::set<int> none;
  for (const ComputedStops& c : kComputedStops)
    if (c.form == form) return c.fields;
  return none;
}

TEST(FormMarks, ComputedLinesAloneShowTheMarkThatF9Reads) {
  for (int form = 1; form < screen::kFormCount; ++form) {
    test::DeliveredScreens p;
    const std::vector<screen::FieldDesc>& fields = p.load(form);
    const std::set<int>& stops = computed_stops(form);
    for (const int i : stops) {
      ASSERT_LT(static_cast<size_t>(i), fields.size()) << "form " << form;
      EXPECT_FALSE(fields[static_cast<size_t>(i)].is_protected()) << "form " << form << " field " << i;
    }
    screen::blank_record(p.s, form);
    screen::select_form(p.s, form);
    const screen::ScreenBuffers& b = p.s.store.forms;
    for (int page = 1; page <= p.s.forms[static_cast<size_t>(form)].pages; ++page) {
      screen::clear_window(p.ui, 0, 1, 1, 25, 80);
      screen::draw_page(p.s, form, page, true);
      const screen::PageRange r = screen::page_range(p.s, form, page);
      std::set<std::pair<int, int>> marks;  // the "C" lines of the page
      for (int l = r.first_line; l < r.end_line; ++l) {
        const screen::TextLine& line = b.lines[static_cast<size_t>(l)];
        if (std::string(b.line_text(line)) == "C") marks.insert({line.row(), line.column});
      }
      for (int i = r.first_field; i < r.end_field; ++i) {
        const screen::FieldDesc& f = fields[static_cast<size_t>(i)];
        SCOPED_TRACE("form " + std::to_string(form) + " field " + std::to_string(i));
        const bool heading = form == screen::kStatementForm && kStatementHeading.count(i) != 0;
        const bool computed = (f.is_protected() && !heading) || stops.count(i) != 0;
        // A field in the first three columns has no place for the mark.
        const bool marked = f.column > 3 && p.machine.video.at(f.row, f.column - 3).ch == 'C';
        EXPECT_EQ(marked, computed);
        marks.erase({f.row, f.column - 3});
      }
      EXPECT_TRUE(marks.empty()) << "form " << form << " page " << page << ": a \"C\" beside no line";
    }
  }
}

}  // namespace
}  // namespace ny94
