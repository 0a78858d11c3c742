// docs/json.md names the forms and every field of every form as the screen
// sources define them: the section between its markers is the one this
// test makes from the delivered screens, so that it cannot drift.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "ny94/fields.h"
#include "screen/screenfile.h"
#include "tool/tool_session.h"

namespace ny94::test {
namespace {

constexpr const char* kBegin = "<!-- field names: made from the screen sources, checked by json_doc_test -->\n";
constexpr const char* kEnd = "<!-- end of field names -->\n";

std::string field_section() {
  tool::ToolSession session;
  std::string error;
  EXPECT_TRUE(tool::start_session(session, (std::string(NY94_PROGRAM_DIR) + "/ny94tool").c_str(), error)) << error;
  EXPECT_TRUE(tool::form_shapes(session, error)) << error;
  std::string out;
  for (int form = 1; form < screen::kFormCount; ++form) {
    const screen::FormEntry& e = session.program->screen.forms[static_cast<size_t>(form)];
    out += "\n#### Form " + std::to_string(form) + ": " + e.name + " (" + e.title + ")\n\n";
    out += "| index | name | type | width |\n|---|---|---|---|\n";
    const char* const* names = fields::kFieldNames[form];
    const auto& shapes = session.shapes[static_cast<size_t>(form)];
    for (size_t i = 0; i < shapes.size(); ++i) {
      const std::string name = names && names[i] && *names[i] ? std::string("`") + names[i] + "`" : "(none)";
      out += "| " + std::to_string(i) + " | " + name + " | " + screen::type_letter(shapes[i].type) + " | " +
             std::to_string(shapes[i].width) + " |\n";
    }
  }
  return out;
}

TEST(JsonDoc, TheFieldNamesAreThoseOfTheScreenSources) {
  std::ifstream in(std::string(NY94_SOURCE_DIR) + "/docs/json.md");
  std::stringstream text;
  text << in.rdbuf();
  const std::string doc = text.str();
  const size_t begin = doc.find(kBegin);
  const size_t end = doc.find(kEnd);
  ASSERT_NE(begin, std::string::npos) << "docs/json.md has no field section";
  ASSERT_NE(end, std::string::npos);
  const std::string section = doc.substr(begin + std::strlen(kBegin), end - begin - std::strlen(kBegin));
  const std::string expected = field_section();
  EXPECT_EQ(section, expected) << "the section docs/json.md should have:\n" << expected;
}

}  // namespace
}  // namespace ny94::test
