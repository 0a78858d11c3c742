// The letters menus and the editor end to end on the headless console, as a
// preparer reaches them from form entry (F5, C).
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/program_fixture.h"

namespace ny94::test {
namespace {

// From the main menu to the letters menu of a new IT-201.
const std::string kLetters = "11{F5}C";
// Back from the letters menu to the main menu, leaving the return unsaved.
const std::string kOut = "{ESC}{F10}Q";

class LettersEditor : public ProgramFixture, public ::testing::Test {
 protected:
  std::vector<std::string> file_lines(const std::string& name) {
    std::ifstream in(dir.path() / name);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
};

TEST_F(LettersEditor, SavedSectionComesBackInTheNextRunWithLine120) {
  // Tax summary (sections menu key 3 = D): a new first line, and line 120
  // reached by Up from line 1 (the last field of page 8).
  ASSERT_EQ(run(kLetters + "133{F4}EDITED LINE{PGUP}{UP}LAST LINE{F2}{ESC}{ESC}{ESC}" + kOut), 0);
  std::vector<std::string> lines = file_lines("VO94LTR.D");
  ASSERT_EQ(lines.size(), 121u);
  EXPECT_EQ(lines[0], "Tax Summary              ");
  EXPECT_EQ(lines[1], "EDITED LINE");
  EXPECT_EQ(lines[2], "Your 1994 results (an amount left blank does not apply to you):");
  EXPECT_EQ(lines[120], "LAST LINE");
  // The next run shows both.
  ASSERT_EQ(run(kLetters + "133{PGUP}{ESC}Y{ESC}{ESC}" + kOut), 0);
  const long first_page = key_showing(6, " 01   EDITED LINE");
  const long last_page = key_showing(20, "120  LAST LINE");
  EXPECT_GE(first_page, 0);
  EXPECT_GT(last_page, first_page);
  EXPECT_NE(row_at_key(static_cast<size_t>(last_page), 6).find("106"), std::string::npos);
  EXPECT_NE(row_at_key(static_cast<size_t>(first_page), 4).find("EDITING: Tax Summary"), std::string::npos);
  EXPECT_EQ(row_at_key(static_cast<size_t>(first_page), 25).substr(8, 8), "F2 Save ");
}

TEST_F(LettersEditor, LeavingWithoutSavingAsks) {
  const std::vector<std::string> before = file_lines("VO94LTR.J");
  // Esc asks; No stays in the editor, a second Esc and Yes leave unsaved.
  ASSERT_EQ(run(kLetters + "13" "9" "XXX{ESC}N{ESC}Y{ESC}{ESC}" + kOut), 0);
  EXPECT_EQ(file_lines("VO94LTR.J"), before);
  const long asked = first_key_showing(10, "OK to quit without saving changes?");
  ASSERT_GE(asked, 0);
  // After No the editor is back, with the typed text.
  EXPECT_NE(row_at_key(static_cast<size_t>(asked + 1), 6).find("XXX"), std::string::npos);
  // F5 shows the two keyword screens, each until a key.
  ASSERT_EQ(run(kLetters + "139{F5}ab{ESC}Y{ESC}{ESC}" + kOut), 0);
  const long help1 = key_showing(5, "LETTER KEYWORDS  (1 of 2)");
  const long help2 = key_showing(5, "LETTER KEYWORDS  (2 of 2)");
  ASSERT_GE(help1, 0);
  EXPECT_EQ(help2, help1 + 1);
  EXPECT_NE(row_at_key(static_cast<size_t>(help2 + 1), 4).find("EDITING: Closing Paragraph"), std::string::npos);
}

TEST_F(LettersEditor, CorrespondenceMenu) {
  // Review before creating, create (shown at once in the editor), leave it
  // without a question, review, discard, review again.
  // The built statement is part of the return: leaving it asks.
  ASSERT_EQ(run(kLetters + "22" "1{ESC}" "2{ESC}" "3" "2" "5" "4{ESC}Q{ESC}{F10}YQ"), 0);
  const std::string not_created = "Letter must first be created";
  const long review = key_showing(4, "EDITING: Client Instruction Letter");
  ASSERT_GE(review, 0);
  EXPECT_EQ(program->forms.ret.letter_created, 'N');
  EXPECT_EQ(program->forms.ret.statement_created, 'Y');
  // A message stays until the next key: one screen each for "2" before
  // creating, "2" after discarding and "5".
  int shown = 0;
  for (size_t i = 0; i < console().history.size(); ++i)
    if (row_at_key(i, 24).find(not_created) != std::string::npos) ++shown;
  EXPECT_EQ(shown, 3);
  EXPECT_GE(key_showing(4, "EDITING: Client Statement"), 0);
}

TEST_F(LettersEditor, FeeScheduleGoesIntoTheOptions) {
  // The first field is form 2's, the second form 1's.
  ASSERT_EQ(run(kLetters + "12" "10{TAB}25.50{TAB}{F2}{ESC}" + kOut), 0);
  EXPECT_EQ(program->options.fees[2], 1000);
  EXPECT_EQ(program->options.fees[1], 2550);
  EXPECT_EQ(program->forms.ret.saved, true);
  std::ifstream options(dir.path() / "VO94.OPT");
  std::stringstream text;
  text << options.rdbuf();
  // Record 5: six characters a form from form 0 on.
  EXPECT_NE(text.str().find("\n5       25.50 10.00    "), std::string::npos) << text.str();
  // A fee not set shows as 0.00 on the screen, not as a blank.
  const long screen = first_key_showing(5, "FEE SCHEDULE");
  ASSERT_GE(screen, 0);
  EXPECT_NE(row_at_key(static_cast<size_t>(screen), 9).find("0.00"), std::string::npos)
      << row_at_key(static_cast<size_t>(screen), 9);
}

}  // namespace
}  // namespace ny94::test
