#include <gtest/gtest.h>

#include <set>
#include <string>

#include "import/federal_forms.h"
#include "import/import_tables.h"
#include "import_fixture.h"

namespace ny94::test {
namespace {

using import::ImportRow;
using import::Kind;
namespace a = import::action;

// The kind of federal field each action reads.
Kind kind_read(uint8_t act) {
  switch (act) {
    case a::kText:
    case a::kStateCode:
    case a::kLocality1:
    case a::kLocality2:
    case a::kBoxDescription1:
    case a::kBoxDescription2:
    case a::kEarnedIncomeNote:
    case a::kBusinessName: return Kind::kText;
    case a::kChar:
    case a::kOwner:
    case a::kAdvancePayments:
    case a::kQualifyingChild: return Kind::kChar;
    case a::kYesNo: return Kind::kYesNo;
    case a::kCount16: return Kind::kCount;
    default: return Kind::kAmount;
  }
}

std::string where(const ImportRow& r) {
  return "row " + std::to_string(r.federal_form) + "." + std::to_string(r.federal_field) + " action " +
         std::to_string(r.action);
}

// Every row reads a field the federal numbering has, as the kind it has,
// and names a New York field of a matching type: so ny94tool federal and the
// tables cannot drift apart (federal_file_doc_test.cpp holds the document
// docs/federal-file.md to the same numbering).
TEST(ImportTables, EveryRowReadsADocumentedFieldIntoAFieldOfItsKind) {
  ImportFixture fx;
  for (int main_form : {1, 2, 3}) {
    for (auto table : {import::main_table(main_form), import::common_table()}) {
      ASSERT_FALSE(table.empty());
      for (const ImportRow& r : table) {
        const import::FederalForm* form = import::federal_form(r.federal_form);
        ASSERT_NE(form, nullptr) << where(r);
        const import::FederalField* field = import::federal_field(*form, r.federal_field);
        ASSERT_NE(field, nullptr) << where(r);
        if (r.action != a::kCountForm && r.action != a::kHouseholdReset) {
          const Kind read = kind_read(r.action);
          const bool fits = field->kind == read || (read == Kind::kChar && field->kind == Kind::kYesNo);
          EXPECT_TRUE(fits) << where(r) << " reads " << field->name;
        }
        if (r.target != import::Var::kField || r.ny_form == 0) continue;
        ASSERT_TRUE(r.ny_form == main_form || r.ny_form > 3) << where(r);
        ASSERT_EQ(screen::load_screen(fx.s, r.ny_form), 1);
        const auto& descs = fx.s.store.forms.fields;
        ASSERT_LT(static_cast<size_t>(r.ny_field), descs.size()) << where(r);
        const int type = descs[static_cast<size_t>(r.ny_field)].type_code();
        switch (r.action) {
          case a::kText: EXPECT_EQ(type, screen::kTypeText) << where(r); break;
          case a::kChar:
          case a::kYesNo: EXPECT_TRUE(type == screen::kTypeChar || type == screen::kTypeYesNo) << where(r); break;
          case a::kCount16:
          case a::kHouseholdReset: EXPECT_EQ(type, screen::kTypeInteger) << where(r); break;
          default: EXPECT_EQ(type, screen::kTypeMoney) << where(r); break;
        }
      }
    }
  }
}

// Each New York line has one source per federal main form: no federal field
// is read twice into the same target.
TEST(ImportTables, NoRowIsRepeated) {
  for (int main_form : {1, 2, 3}) {
    for (auto table : {import::main_table(main_form), import::common_table()}) {
      std::set<std::tuple<int, int, int, int, int, int, int>> seen;
      for (const ImportRow& r : table) {
        EXPECT_TRUE(seen.insert({r.federal_form, r.federal_field, r.action, r.ny_form, r.ny_field,
                                 static_cast<int>(r.target), r.index})
                        .second)
            << where(r);
      }
    }
  }
}

}  // namespace
}  // namespace ny94::test
