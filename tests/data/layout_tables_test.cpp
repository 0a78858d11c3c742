// The delivered layouts against the delivered screens: which forms have
// which sections, and every field a form's screen shows prints on its Draft
// pages (or is one of the deliberate exceptions its source lists with
// "omit") and has its place on the Data pages.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "support/delivered_layouts.h"

namespace ny94::data {
namespace {

using Delivered = test::DeliveredLayouts;

std::set<char> modes_of(const LayoutSource& l) {
  std::set<char> modes;
  for (const LayoutSection& s : l.sections) modes.insert(s.mode);
  return modes;
}

// Names of the form's own fields placed in a section.
std::set<std::string> placed(const LayoutSource& l, char mode) {
  std::set<std::string> names;
  for (const LayoutSection& s : l.sections) {
    if (s.mode != mode) continue;
    for (const LayoutPage& p : s.pages) {
      for (const LayoutLine& line : p.lines) {
        for (const LayoutItem& item : line.items) {
          if ((item.kind == LayoutItem::kField || item.kind == LayoutItem::kCheck) && item.form == l.form) {
            names.insert(item.text);
          }
        }
      }
    }
  }
  return names;
}

TEST(LayoutTables, EveryPrintedFormHasTheSectionsOfItsModes) {
  const Delivered all;
  ASSERT_TRUE(all.d.ok()) << all.d.text();
  for (int form = 1; form <= 26; ++form) {
    const LayoutSource* l = all.layout(form);
    if (form == 25) {
      EXPECT_EQ(l, nullptr) << "the statement form prints through the attached statements only";
      continue;
    }
    ASSERT_NE(l, nullptr) << "form " << form << " has no layout";
    std::set<char> expected = {'1'};
    if (form < 22 || form == 26) expected.insert('2');  // the worksheets print in Draft whatever the mode
    if (form <= 3) expected.insert('4');
    EXPECT_EQ(modes_of(*l), expected) << "form " << form;
  }
  std::set<std::string> names;
  for (const auto& [name, bytes] : all.files) names.insert(name);
  for (const char* name : {"IT201.P94", "GXIT201.P94", "GXIT200.P94", "GXIT203.P94", "NY203ATT.P94", "W2.P94"}) {
    EXPECT_TRUE(names.contains(name)) << name;
  }
  EXPECT_FALSE(names.contains("IT203WA.P94")) << "form 8 prints from NY203ATT.P94";
}

TEST(LayoutTables, EveryScreenFieldPrintsOnTheDraftPagesAndHasItsDataPlace) {
  const Delivered all;
  ASSERT_TRUE(all.d.ok()) << all.d.text();
  for (const LayoutSource& l : all.layouts) {
    const std::set<std::string> draft = placed(l, '1');
    const std::set<std::string> data = placed(l, '2');
    const std::set<std::string> omitted(l.omitted.begin(), l.omitted.end());
    const bool has_data = modes_of(l).contains('2');
    for (const SourceField& f : all.by_form.at(l.form)->fields) {
      if (f.name == "-") continue;
      if (omitted.contains(f.name)) {
        EXPECT_FALSE(draft.contains(f.name)) << l.file << ": " << f.name << " is omitted and printed";
        continue;
      }
      EXPECT_TRUE(draft.contains(f.name)) << l.file << ": field " << f.name << " is not on the Draft pages";
      if (has_data) {
        EXPECT_TRUE(data.contains(f.name)) << l.file << ": field " << f.name << " has no place on the Data pages";
      }
    }
  }
}

// The engine leaves out a supporting form's page whose fields are all empty;
// a page with no fields at all (a signature block of its own) would never
// print unless it says so.
TEST(LayoutTables, PagesWithoutFieldsPrintAlways) {
  const Delivered all;
  ASSERT_TRUE(all.d.ok()) << all.d.text();
  for (const LayoutSource& l : all.layouts) {
    for (const LayoutSection& s : l.sections) {
      for (const LayoutPage& p : s.pages) {
        bool field = false;
        for (const LayoutLine& line : p.lines) {
          for (const LayoutItem& item : line.items) {
            field = field || item.kind == LayoutItem::kField || item.kind == LayoutItem::kCheck;
          }
        }
        EXPECT_TRUE(field || p.always) << l.file << " section " << s.mode << " page " << p.id;
      }
    }
  }
}

// The deliberate exceptions: lines that only open a supporting form (which
// prints on its own) and the return's preparer block, which the signature
// block prints through the preparer keywords.
TEST(LayoutTables, OnlyTheMainFormsLeaveFieldsOff) {
  const Delivered all;
  ASSERT_TRUE(all.d.ok()) << all.d.text();
  for (const LayoutSource& l : all.layouts) {
    if (l.form > 3) {
      EXPECT_TRUE(l.omitted.empty()) << l.file;
      continue;
    }
    for (const std::string& name : l.omitted) {
      EXPECT_TRUE(name == "w2" || name == "attachment" || name.starts_with("form_") || name.starts_with("preparer_") ||
                  name.starts_with("firm_"))
          << l.file << ": " << name;
    }
  }
}

}  // namespace
}  // namespace ny94::data
