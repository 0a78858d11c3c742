// Template files: loading a section into a document at a line, the line
// counting that spaces sections, saving, and the editor's line moves.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <string>

#include "letters/build.h"
#include "letters/templates.h"
#include "platform/drives.h"
#include "support/temp_dir.h"

namespace ny94::test {
namespace {

using namespace letters;

class Templates : public ::testing::Test {
 protected:
  Templates() : drives("C=" + dir.str()) { drives.change_directory("C:\\"); }
  void write(char letter, const std::string& text) {
    std::ofstream(dir.path() / ("VO94LTR." + std::string(1, letter))) << text;
  }
  std::string file(char letter) {
    std::ifstream in(dir.path() / ("VO94LTR." + std::string(1, letter)));
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::string line(int n) { return trimmed_line(d, n); }

  TempDir dir;
  platform::Drives drives;
  Document d{};
};

TEST_F(Templates, LoadCountsLinesUpToTheLastTextAndOneBlank) {
  write('A', "Letterhead Section\nFIRM\n\nADDRESS\n\n\n");
  clear_document(d);
  EXPECT_EQ(load_section(drives, d, 1, 'A'), 4);
  EXPECT_EQ(line(1), "FIRM");
  EXPECT_EQ(line(3), "ADDRESS");
  // A missing file, and a start beyond line 120, give the one blank line.
  EXPECT_EQ(load_section(drives, d, 5, 'B'), 1);
  EXPECT_EQ(load_section(drives, d, 121, 'A'), 1);
  // A line is cut at 65 characters.
  write('C', "Opening-Elec.Filed Return\n" + std::string(70, 'x') + "\n");
  EXPECT_EQ(load_section(drives, d, 10, 'C'), 2);
  EXPECT_EQ(line(10), std::string(65, 'x'));
}

TEST_F(Templates, SectionsFollowEachOtherWithOneBlankLine) {
  write('A', "Letterhead Section\nA1\nA2\n");
  write('D', "Tax Summary\nD1\n");
  // B is missing: it adds just its one blank line.
  load_sections(drives, d, "ABD");
  EXPECT_EQ(line(1), "A1");
  EXPECT_EQ(line(2), "A2");
  EXPECT_EQ(line(3), "");
  EXPECT_EQ(line(4), "");
  EXPECT_EQ(line(5), "D1");
  EXPECT_EQ(last_non_blank_line(d), 5);
  write('B', "Opening-Mailed Return\nB1\n");
  load_sections(drives, d, "ABD");
  EXPECT_EQ(line(4), "B1");
  EXPECT_EQ(line(5), "");
  EXPECT_EQ(line(6), "D1");
}

TEST_F(Templates, OnlyTheFirst120LinesLoad) {
  std::string text = "Closing Paragraph\n";
  for (int n = 1; n <= 130; ++n) text += "line " + std::to_string(n) + "\n";
  write('J', text);
  clear_document(d);
  EXPECT_EQ(load_section(drives, d, 1, 'J'), 121);
  EXPECT_EQ(line(120), "line 120");
  // From line 100 on, 21 lines fit.
  clear_document(d);
  EXPECT_EQ(load_section(drives, d, 100, 'J'), 22);
  EXPECT_EQ(line(120), "line 21");
}

TEST_F(Templates, SaveWritesTheNameAndAll120LinesAndLine120Survives) {
  clear_document(d);
  set_line(d, 1, "Dear %TNAME:   ");
  set_line(d, 120, "the last line");
  ASSERT_EQ(save_section(drives, 'K', d), 1);
  const std::string text = file('K');
  EXPECT_TRUE(text.starts_with("Statement Body           \nDear %TNAME:\n\n"));
  EXPECT_TRUE(text.ends_with("\nthe last line\n"));
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 121);
  Document again{};
  clear_document(again);
  load_section(drives, again, 1, 'K');
  EXPECT_EQ(again, d);
}

TEST_F(Templates, SaveIntoAnUncreatableFileIsSkipped) {
  std::filesystem::create_directory(dir.path() / "VO94LTR.E");  // a directory where the file goes
  clear_document(d);
  EXPECT_EQ(save_section(drives, 'E', d), 0);
  // A FIFO in the file's place is neither written into (which would wait
  // for a reader) nor replaced.
  ASSERT_EQ(::mkfifo((dir.path() / "VO94LTR.F").c_str(), 0600), 0);
  EXPECT_EQ(save_section(drives, 'F', d), 0);
  EXPECT_TRUE(std::filesystem::is_fifo(dir.path() / "VO94LTR.F"));
}

// A section file far larger than a section is damaged and read as an
// empty one; a FIFO in its place is never waited on.
TEST_F(Templates, ADamagedSectionFileReadsAsEmpty) {
  clear_document(d);
  write('G', "Name\n" + std::string(70 * 1024, 'x') + "\n");
  EXPECT_EQ(load_section(drives, d, 1, 'G'), 1);
  EXPECT_TRUE(line_blank(d, 1));
  ASSERT_EQ(::mkfifo((dir.path() / "VO94LTR.H").c_str(), 0600), 0);
  EXPECT_EQ(load_section(drives, d, 1, 'H'), 1);
}

// The section is written beside the old file and renamed over it: the old
// file's other names (a hard link) keep the old text, and no temporary file
// stays behind.
TEST_F(Templates, SaveReplacesTheFileWhole) {
  clear_document(d);
  set_line(d, 1, "old text");
  ASSERT_EQ(save_section(drives, 'A', d), 1);
  std::filesystem::create_hard_link(dir.path() / "VO94LTR.A", dir.path() / "OLD.A");
  set_line(d, 1, "new text");
  ASSERT_EQ(save_section(drives, 'A', d), 1);
  EXPECT_NE(file('A').find("new text"), std::string::npos);
  std::ifstream old(dir.path() / "OLD.A");
  const std::string old_text((std::istreambuf_iterator<char>(old)), std::istreambuf_iterator<char>());
  EXPECT_NE(old_text.find("old text"), std::string::npos) << "not written in place";
  for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
    EXPECT_EQ(entry.path().filename().string().find("$$$"), std::string::npos) << entry.path();
}

TEST_F(Templates, DeleteAndInsertLine) {
  clear_document(d);
  for (int n = 1; n <= 120; ++n) set_line(d, n, "L" + std::to_string(n));
  insert_line(d, 1);
  EXPECT_EQ(line(1), "");
  EXPECT_EQ(line(2), "L1");
  EXPECT_EQ(line(120), "L119");  // the old line 120 is lost
  delete_line(d, 1);
  EXPECT_EQ(line(1), "L1");
  EXPECT_EQ(line(119), "L119");
  EXPECT_EQ(line(120), "");
  delete_line(d, 120);
  EXPECT_EQ(line(120), "");
}

}  // namespace
}  // namespace ny94::test
