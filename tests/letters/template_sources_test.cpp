// The letter template sources of data/letters and what the data compiler
// makes of them; the delivered set in the program directory.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "letters/sections.h"
#include "ny94data/letter_templates.h"

namespace ny94::data {
namespace {

struct Compiled {
  bool ok = false;
  std::vector<std::pair<std::string, std::string>> files;
  std::string errors;
};

Compiled compile(const std::vector<SourceFile>& sources) {
  std::vector<const SourceFile*> pointers;
  for (const SourceFile& s : sources) pointers.push_back(&s);
  Compiled c;
  Diagnostics d;
  c.ok = compile_letter_templates(pointers, c.files, d);
  c.errors = d.text();
  return c;
}

SourceFile source(const std::string& name, const std::string& text) {
  return {"letters/" + name, "data/letters/" + name, text};
}

TEST(TemplateSources, BecomeTemplateFiles) {
  const Compiled c = compile({source("k.ltr", "Statement Body\r\n%FEE   \n\nThank you.\n"),
                              source("a.ltr", "Letterhead Section\n%PFIRM")});
  ASSERT_TRUE(c.ok) << c.errors;
  ASSERT_EQ(c.files.size(), 2u);
  EXPECT_EQ(c.files[0].first, "VO94LTR.A");
  EXPECT_EQ(c.files[0].second, "Letterhead Section       \n%PFIRM\n");
  EXPECT_EQ(c.files[1].first, "VO94LTR.K");
  EXPECT_EQ(c.files[1].second, "Statement Body           \n%FEE\n\nThank you.\n");
}

TEST(TemplateSources, Refused) {
  struct Case {
    std::vector<SourceFile> sources;
    std::string error;
  };
  std::string long_section = "Closing Paragraph\n";
  for (int n = 0; n < 121; ++n) long_section += "x\n";
  const Case cases[] = {
      {{source("x.ltr", "Dear Client\n")}, "data/letters/x.ltr:1: the first line must be a section name"},
      {{source("d.ltr", "Tax Summary\n"), source("e.ltr", "Tax Summary\n")},
       "data/letters/e.ltr:1: section D already comes from data/letters/d.ltr"},
      {{source("j.ltr", long_section)}, "data/letters/j.ltr:122: a section holds at most 120 lines"},
      {{source("b.ltr", "Opening-Mailed Return\n" + std::string(66, 'x') + "\n")},
       "data/letters/b.ltr:2: longer than 65 characters"},
      {{source("b.ltr", "Opening-Mailed Return\nok\nna\xc3\xafve\n")},
       "data/letters/b.ltr:3: only printable ASCII characters"},
      {{source("b.ltr", "Opening-Mailed Return\n\ttab\n")}, "data/letters/b.ltr:2: only printable ASCII characters"},
  };
  for (const Case& c : cases) {
    const Compiled out = compile(c.sources);
    EXPECT_FALSE(out.ok);
    EXPECT_TRUE(out.files.empty());
    EXPECT_NE(out.errors.find(c.error), std::string::npos) << out.errors;
  }
}

TEST(TemplateSources, EverySectionIsDelivered) {
  for (const letters::Section& s : letters::kSections) {
    std::ifstream in(std::filesystem::path(NY94_PROGRAM_DIR) / letters::template_file_name(s.letter));
    ASSERT_TRUE(in) << s.letter;
    std::string first;
    std::getline(in, first);
    EXPECT_EQ(first, letters::section_name(s.letter));
    int lines = 0;
    for (std::string line; std::getline(in, line); ++lines) {
      EXPECT_LE(line.size(), 65u) << s.letter << " " << line;
    }
    EXPECT_GT(lines, 3) << s.letter;
  }
}

}  // namespace
}  // namespace ny94::data
