// The readers of the companion state programs' files: the link file's lines
// and the state return's records, damaged ones included.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "letter_fixture.h"
#include "letters/other_states.h"
#include "screen/messages.h"

namespace ny94::test {
namespace {

using namespace letters;

std::FILE* file_of(const std::string& bytes) {
  std::FILE* f = std::tmpfile();
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::rewind(f);
  return f;
}

std::string u16(int v) { return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8 & 0xFF)}; }
std::string u32(int32_t v) { return u16(v & 0xFFFF) + u16(static_cast<int>(static_cast<uint32_t>(v) >> 16)); }
std::string copy_record(int form) { return u16(41) + "F" + static_cast<char>(form) + std::string(37, '\0'); }
std::string field_record(int field, int type, int32_t value) {
  return u16(11) + "D" + u16(field) + static_cast<char>(type) + '\0' + u32(value);
}

TEST(LinkFile, Lines) {
  OtherState s;
  std::FILE* f = file_of(
      "M,1,1,2,3,4,5,\n"                 // before the S line: tagged with no state
      "S,CT\n"
      "N,A NAME OF MORE THAN FIFTEEN\n"
      "M,1,10,11,12,13,14,\n"
      "M,2,20,21,22,23,24\n"             // its last number lacks the comma: not an entry
      "M,3,30,31,32,33,34,\n"
      "M,4,40,41,42,43,44,\n"
      "E,12,50,51,52,53,\n"
      "X,whatever\n"
      "M,5,60,61,62,63,64,\n");          // a fourth entry is not kept
  read_link_file(f, s);
  std::fclose(f);
  EXPECT_EQ(s.code, "CT");
  EXPECT_EQ(s.extension, ".CT4");
  EXPECT_EQ(s.name, "A NAME OF MORE");  // 15 characters, trailing blank removed
  ASSERT_EQ(s.amount_links.size(), 3u);
  EXPECT_EQ(s.amount_links[0].state, "");
  EXPECT_EQ(s.amount_links[1].form, 1);
  EXPECT_EQ(s.amount_links[1].fields, (std::array<int, 5>{10, 11, 12, 13, 14}));
  EXPECT_EQ(s.amount_links[2].form, 3);
  EXPECT_TRUE(s.quarter_link.set);
  EXPECT_EQ(s.quarter_link.form, 12);
  EXPECT_EQ(s.quarter_link.fields, (std::array<int, 4>{50, 51, 52, 53}));
}

class StateReturn : public ::testing::Test {
 protected:
  StateReturn() {
    std::FILE* f = file_of("S,CT\nM,1,1,2,3,4,5,\nM,2,1,9,9,9,9,\nE,3,7,7,8,9,\n");
    read_link_file(f, s);
    std::fclose(f);
  }
  bool read(const std::string& bytes) {
    std::FILE* f = file_of(bytes);
    const bool ok = read_state_return(f, s);
    std::fclose(f);
    return ok;
  }
  OtherState s;
};

TEST_F(StateReturn, AmountsByFormAndField) {
  const std::string header = u16(41) + "H" + std::string(38, ' ');
  EXPECT_TRUE(read(header + copy_record(1) + field_record(1, 5, 100) + field_record(2, 9, 200) +
                   field_record(3, 0, 300) +        // a text field: no amount
                   field_record(4, 0x87, 400) +     // "Z" with its flag bits
                   copy_record(2) + field_record(1, 5, 111) + copy_record(3) + field_record(7, 5, 70) +
                   field_record(8, 5, 80) + field_record(0x107, 5, 99) +  // low byte 7: the first free quarter
                   u16(3) + "A" + u32(0x01020304) + u16(3) + "S" + field_record(5, 5, 555)));
  // Form 2's field 1 is named by the second "M" line: its value comes last.
  EXPECT_EQ(s.amounts, (std::array<int32_t, 5>{111, 200, 0, 400, 0}));
  EXPECT_EQ(s.quarters, (std::array<int32_t, 4>{99, 0, 80, 0}));
  EXPECT_EQ(s.extra, (std::array<uint8_t, 4>{4, 3, 2, 1}));
}

TEST_F(StateReturn, DamagedFilesKeepWhatWasRead) {
  const std::string good = copy_record(1) + field_record(1, 5, 100);
  const std::string bad[] = {
      good + u16(1) + "D",                      // length below 2
      good + u16(259) + std::string(257, 'D'),  // above 258
      good + u16(11) + "D12",                   // the file ends inside a record
      good + u16(3) + "A" + "12",               // inside the extra value
      good + "\x05",                            // inside a length
  };
  for (const std::string& bytes : bad) {
    s.amounts = {};
    EXPECT_FALSE(read(bytes));
    EXPECT_EQ(s.amounts[kOverpaid], 100);
  }
  EXPECT_TRUE(read(good));  // the end of the file between records is its end
}

class OtherStatesRefresh : public LetterFixture, public ::testing::Test {};

TEST_F(OtherStatesRefresh, DamagedReturnShowsMessage28) {
  std::filesystem::create_directories(c.path() / "CT94");
  std::FILE* link = std::fopen((c.path() / "CT94" / "CTLINK.F94").c_str(), "w");
  std::fputs("S,CT\nN,CONNECTICUT\nM,1,1,2,3,4,5,\n", link);
  std::fclose(link);
  std::FILE* ret = std::fopen((c.path() / "CT94" / "BROWN.CT4").c_str(), "wb");
  const std::string bytes = copy_record(1) + field_record(2, 5, 4200) + u16(900);
  std::fwrite(bytes.data(), 1, bytes.size(), ret);
  std::fclose(ret);
  options.other_states[2] = {"CT", "C:\\CT94", ""};  // data beside the program
  f.ret.name = "BROWN   ";
  refresh_other_states(f, "C:\\", states);
  EXPECT_EQ(states.entries[3].present, 'Y');
  EXPECT_EQ(states.entries[3].amounts[kRefund], 4200);
  EXPECT_EQ(platform::row_text(machine.video, 24, 1, 80).find(std::string(screen::message_text(28).substr(1))),
            2u);
}

}  // namespace
}  // namespace ny94::test
