#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screenfile_fixture.h"

namespace ny94::test {
namespace {

// 27 catalogue lines (and one too many); the line of form 4 is given.
std::string catalogue(const std::string& form4_line) {
  std::string text;
  for (int form = 0; form <= 27; ++form) {
    text += form == 4 ? form4_line : "F" + std::to_string(form) + ",Title " + std::to_string(form) + ",N,1,,";
    text += "\n";
  }
  return text;
}

// A screen file header whose offset for form k is 1000 + k.
Bytes header() {
  Bytes out;
  for (uint32_t k = 1; k <= 27; ++k) {
    const uint32_t v = 1000 + k;
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
  }
  return out;
}

TEST(Catalogue, FillsTheFormTableAndScreenOffsets) {
  ScreenFixture f;
  write_text(f.c.str(), "NYFORMS.S94", catalogue("IT-2105,Estimated Tax,Yes,10,Sched A,ignored,\r"));
  write_file(f.c.str(), "VO94.S94", header());
  f.s.forms[4].copies = 3;
  f.s.forms[4].pages = 2;
  for (auto& e : f.s.forms) e.record_size = 0;

  ASSERT_EQ(screen::load_catalogue(f.s), 1);

  const auto& e = f.s.forms[4];
  EXPECT_EQ(e.name, "IT-2105");
  EXPECT_EQ(e.title, "Estimated Tax");
  EXPECT_EQ(e.kind, 'Y');
  EXPECT_EQ(e.max_copies, 10);
  EXPECT_EQ(e.note, "Sched A");
  EXPECT_EQ(e.copies, 0);
  EXPECT_EQ(e.pages, 0);
  EXPECT_EQ(f.s.forms[0].name, "F0");
  EXPECT_EQ(f.s.forms[26].title, "Title 26");  // the 28th line belongs to no form
  EXPECT_EQ(f.s.forms[26].kind, 'N');
  EXPECT_EQ(f.s.forms[0].screen_offset, 0u);
  for (int form = 1; form < screen::kFormCount; ++form) {
    EXPECT_EQ(f.s.forms[form].screen_offset, 1000u + form) << "form " << form;
  }
  for (int form = 0; form < screen::kFormCount; ++form) {
    EXPECT_EQ(f.s.forms[form].record_size, screen::kRecordSizes[form]) << "form " << form;
  }
}

TEST(Catalogue, NeedsBothFilesInTheProgramDirectoryOrOnB) {
  struct Case {
    const char* name;
    char catalogue_on;  // 'C', 'B' or 0 = nowhere
    char screens_on;
    bool short_header;
    int result;
  };
  const std::vector<Case> cases = {
      {"both in the program directory", 'C', 'C', false, 1},
      {"both on B:", 'B', 'B', false, 1},
      {"no catalogue", 0, 'C', false, 0},
      {"no screen file", 'C', 0, false, 0},
      {"screen file shorter than its header", 'C', 'C', true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScreenFixture f;
    auto dir = [&](char drive) { return drive == 'C' ? f.c.str() : f.b.str(); };
    if (c.catalogue_on) write_text(dir(c.catalogue_on), "NYFORMS.S94", catalogue("F4,T4,N,1,,"));
    if (c.screens_on) {
      Bytes h = header();
      if (c.short_header) h.resize(h.size() - 1);
      write_file(dir(c.screens_on), "VO94.S94", h);
    }
    EXPECT_EQ(screen::load_catalogue(f.s), c.result);
  }
}

}  // namespace
}  // namespace ny94::test
