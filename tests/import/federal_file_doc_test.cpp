// docs/federal-file.md is the preparer's and the scripter's reference to the
// federal return file: every form and field it lists must be one the
// program reads, under the same number, name and kind, with the same
// federal line, and every one the program reads must be listed.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "import/federal_forms.h"
#include "support/federal_file_doc.h"

namespace ny94::test {
namespace {

using import::Kind;

std::string kind_letter(Kind k) {
  switch (k) {
    case Kind::kText: return "A";
    case Kind::kChar: return "B";
    case Kind::kYesNo: return "Y";
    case Kind::kCount: return "I";
    case Kind::kAmount: return "$";
  }
  return "?";
}

TEST(FederalFileDoc, ListsEveryFormAndFieldTheProgramReadsAsItReadsThem) {
  const std::map<int, DocForm> doc = documented_forms();
  ASSERT_FALSE(doc.empty());
  for (const import::FederalForm& form : import::federal_forms()) {
    const auto listed = doc.find(form.code);
    ASSERT_NE(listed, doc.end()) << "form " << int{form.code} << " (" << form.name << ") is not in the document";
    const DocForm& d = listed->second;
    EXPECT_EQ(d.name, form.name) << "form " << int{form.code};
    EXPECT_EQ(d.title, form.title) << "form " << int{form.code};
    EXPECT_EQ(d.fields.size(), form.fields.size()) << form.name << ": fields listed against fields read";
    for (const import::FederalField& field : form.fields) {
      const auto row = d.fields.find(field.number);
      if (row == d.fields.end()) {
        ADD_FAILURE() << form.name << " field " << field.number << " (" << field.name << ") is not in the document";
        continue;
      }
      EXPECT_EQ(row->second.name, field.name) << form.name << " field " << field.number;
      EXPECT_EQ(row->second.kind, kind_letter(field.kind)) << form.name << " " << field.name;
      EXPECT_EQ(row->second.line, field.line) << form.name << " " << field.name;
    }
  }
  for (const auto& [code, d] : doc) EXPECT_NE(import::federal_form(code), nullptr) << "the document lists form " << code;
}

}  // namespace
}  // namespace ny94::test
