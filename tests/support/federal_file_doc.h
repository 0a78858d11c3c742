// docs/federal-file.md as tests read it: the forms by code, each with the
// fields its table lists.
#pragma once
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <string>

namespace ny94::test {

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

// The "### CODE `NAME`: TITLE" headings and the "| NUMBER | `NAME` | KIND |
// LINE |" rows below each.
inline std::map<int, DocForm> documented_forms() {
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

}  // namespace ny94::test
