// The preparer's files in the program directory survive a rebuild and an
// install: a delivered file is replaced only while it holds what was delivered.
#include "ny94data/delivery.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "support/shell_word.h"
#include "support/temp_dir.h"

namespace ny94::data {
namespace {

namespace fs = std::filesystem;

std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void put(const fs::path& p, const std::string& text) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << text;
}

TEST(Delivery, ReplacesOnlyWhatStillHoldsTheDeliveredText) {
  test::TempDir dir;
  DeliveryReport report;
  Diagnostics d;
  ASSERT_TRUE(deliver({{"A.TXT", "a1"}, {"B.TXT", "b1"}, {"C.TXT", "c1"}}, dir.path(), report, d)) << d.text();
  EXPECT_TRUE(report.kept.empty());
  put(dir.path() / "B.TXT", "the preparer's b");
  put(dir.path() / "MINE.TXT", "the preparer's own file");

  // The next delivery changes A and B and adds D and MINE.TXT.
  ASSERT_TRUE(deliver({{"A.TXT", "a2"}, {"B.TXT", "b2"}, {"C.TXT", "c1"}, {"D.TXT", "d1"}, {"MINE.TXT", "m1"}},
                      dir.path(), report, d))
      << d.text();
  EXPECT_EQ(slurp(dir.path() / "A.TXT"), "a2");
  EXPECT_EQ(slurp(dir.path() / "B.TXT"), "the preparer's b");
  EXPECT_EQ(slurp(dir.path() / "C.TXT"), "c1");
  EXPECT_EQ(slurp(dir.path() / "D.TXT"), "d1");
  EXPECT_EQ(slurp(dir.path() / "MINE.TXT"), "the preparer's own file");
  EXPECT_EQ(report.kept, (std::vector<std::string>{"B.TXT", "MINE.TXT"}));

  // Still changed at the delivery after that; put back as delivered, it is
  // replaced again.
  report = {};
  ASSERT_TRUE(deliver({{"B.TXT", "b3"}}, dir.path(), report, d));
  EXPECT_EQ(slurp(dir.path() / "B.TXT"), "the preparer's b");
  put(dir.path() / "B.TXT", "b1");
  ASSERT_TRUE(deliver({{"B.TXT", "b3"}}, dir.path(), report, d));
  EXPECT_EQ(slurp(dir.path() / "B.TXT"), "b3");
}

TEST(Delivery, ADirectoryWithoutAManifestTakesEveryFileAndProgramsStayRunnable) {
  test::TempDir dir;
  put(dir.path() / "A.TXT", "laid out before manifests");
  DeliveryReport report;
  Diagnostics d;
  ASSERT_TRUE(deliver({{"A.TXT", "a1"}, {"PROG", "#!/bin/sh\n", true}}, dir.path(), report, d)) << d.text();
  EXPECT_EQ(slurp(dir.path() / "A.TXT"), "a1");
  EXPECT_TRUE(report.kept.empty());
  struct stat st {};
  ASSERT_EQ(::stat((dir.path() / "PROG").c_str(), &st), 0);
  EXPECT_TRUE(st.st_mode & S_IXUSR);
  EXPECT_TRUE(fs::is_regular_file(dir.path() / kDeliveryManifest));
}

TEST(Delivery, WhatIsNoRegularFileIsLeftAloneAndSaidSo) {
  test::TempDir dir;
  fs::create_directory(dir.path() / "A.TXT");
  DeliveryReport report;
  Diagnostics d;
  EXPECT_FALSE(deliver({{"A.TXT", "a1"}, {"B.TXT", "b1"}}, dir.path(), report, d));
  EXPECT_NE(d.text().find("A.TXT"), std::string::npos);
  EXPECT_TRUE(fs::is_directory(dir.path() / "A.TXT"));
  EXPECT_EQ(slurp(dir.path() / "B.TXT"), "b1");

  put(dir.path() / kDeliveryManifest, "not a manifest\n");
  Diagnostics broken;
  EXPECT_FALSE(deliver({{"B.TXT", "b2"}}, dir.path(), report, broken));
  EXPECT_EQ(slurp(dir.path() / "B.TXT"), "b1");
}

// The build's own data step, on a copy of the sources: a letter section the
// preparer edited survives a rebuild after its source changed, while an
// untouched section takes the new text; an install lays out a directory of
// its own by the same rule.
TEST(Delivery, AnEditedLetterSectionSurvivesARebuildAndAnInstall) {
  test::TempDir tmp;
  const fs::path data = tmp.path() / "data";
  const fs::path program = tmp.path() / "ny94";
  const fs::path installed = tmp.path() / "opt" / "NY94";
  fs::copy(fs::path(NY94_SOURCE_DIR) / "data", data, fs::copy_options::recursive);
  const std::string tool = test::shell_word(NY94DATA_EXE);
  const auto build = [&] {
    const std::string command = tool + " build " + test::shell_word(data.string()) + " " +
                                test::shell_word(program.string()) + " " +
                                test::shell_word((tmp.path() / "fields.h").string()) + " 2>" +
                                test::shell_word((tmp.path() / "notes").string());
    return std::system(command.c_str());
  };
  const auto install = [&] {
    const std::string command = tool + " install " + test::shell_word(data.string()) + " " +
                                test::shell_word(installed.string()) + " " + test::shell_word(NY94DATA_EXE) +
                                " 2>" + test::shell_word((tmp.path() / "notes").string());
    return std::system(command.c_str());
  };
  ASSERT_EQ(build(), 0) << slurp(tmp.path() / "notes");
  ASSERT_EQ(install(), 0) << slurp(tmp.path() / "notes");
  const std::string delivered_j = slurp(program / "VO94LTR.J");
  ASSERT_FALSE(delivered_j.empty());
  put(program / "VO94LTR.A", "Letterhead of the preparer's own\n");
  put(installed / "VO94LTR.A", "Letterhead of the preparer's own\n");

  // Both sections' sources change.
  put(data / "letters" / "a_letterhead.ltr", "Letterhead Section\nA NEW LETTERHEAD\n");
  put(data / "letters" / "j_closing.ltr", "Closing Paragraph\nA NEW CLOSING\n");
  ASSERT_EQ(build(), 0) << slurp(tmp.path() / "notes");
  EXPECT_EQ(slurp(program / "VO94LTR.A"), "Letterhead of the preparer's own\n");
  EXPECT_NE(slurp(program / "VO94LTR.J"), delivered_j);
  EXPECT_NE(slurp(tmp.path() / "notes").find("VO94LTR.A was changed after it was delivered"), std::string::npos);

  ASSERT_EQ(install(), 0) << slurp(tmp.path() / "notes");
  EXPECT_EQ(slurp(installed / "VO94LTR.A"), "Letterhead of the preparer's own\n");
  EXPECT_EQ(slurp(installed / "VO94LTR.J"), slurp(program / "VO94LTR.J"));
  EXPECT_TRUE(fs::is_regular_file(installed / "ny94data"));
  EXPECT_TRUE(fs::is_regular_file(installed / "VO94.S94"));
}

}  // namespace
}  // namespace ny94::data
