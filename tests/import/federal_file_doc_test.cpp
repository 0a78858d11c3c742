// docs/federal-file.md is the preparer's and the scripter's reference to the
// federal return file: every form and field it lists must be one the
// program reads, under the same number, name and kind, with the same
// federal line, and every one the program reads must be listed.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>

#include "import/federal_forms.h"

namespace ny94::test {
namespace {

using import::Kind;

struct DocField {
  std::string name;
  std::string kind;
  std::string line;
};
struct DocForm {
  std::string name;
  std::string title;
  std::map<int, DocField> fields;
};

// The forms of the document by code: "### CODE `NAME`: TITLE" headings and
// the "| NUMBER | `NAME` | KIND | LINE |" rows below each.
std::map<int, DocForm> documented_forms() {
  std::ifstream in(std::string(NY94_SOURCE_DIR) + "/docs/federal-file.md");
  EXPECT_TRUE(in) << "docs/federal-file.md cannot be read";
  const std::regex heading(R"(^### (\d+) `([^`]+)`: (.*)$)");
  const std::regex row(R"(^\| (\d+) \| `([^`]+)` \| (\S+) \| (.*?) \|$)");
  std::map<int, DocForm> forms;
  DocForm* current = nullptr;
  std::smatch m;
  for (std::string text; std::getline(in, text);) {
    if (std::regex_match(text, m, heading)) {
      current = &forms[std::stoi(m[1])];
      current->name = m[2];
      current->title = m[3];
    } else if (text.starts_with("## ")) {
      current = nullptr;
    } else if (current && std::regex_match(text, m, row)) {
      const int number = std::stoi(m[1]);
      EXPECT_FALSE(current->fields.contains(number)) << current->name << " lists field " << number << " twice";
      current->fields[number] = {m[2], m[3], m[4]};
    }
  }
  return forms;
}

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
