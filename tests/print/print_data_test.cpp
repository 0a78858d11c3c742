#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "model/session_fixture.h"
#include "print/print_data.h"

namespace ny94::print {
namespace {

TEST(NameLine, JointNamesJoinAndADifferentSpouseNameFollows) {
  EXPECT_EQ(name_line("SMITH", "JOHN", "MARY", "SMITH"), "SMITH, JOHN & MARY");
  EXPECT_EQ(name_line("SMITH", "JOHN", "MARY", "JONES"), "SMITH, JOHN & MARY JONES");
  EXPECT_EQ(name_line("SMITH JR", "JOHN", "MARY", "SMITH"), "SMITH JR, JOHN & MARY") << "parts before the blank";
  EXPECT_EQ(name_line("  SMITH ", " JOHN", "   ", "JONES"), "SMITH, JOHN");
  EXPECT_EQ(name_line(std::string(40, 'A'), "JOHN", "MARY", "JONES").size(), 52u);
}

struct Keywords : test::SessionFixture, ::testing::Test {
  Keywords() {
    machine.clock = platform::Clock(platform::DateTime{1995, 4, 15, 10, 30, 0});
    start_return(1);
  }
  void put(int offset, const char* text) { std::memcpy(s.records.main.data() + offset, text, std::strlen(text)); }
  std::string k(const char* name) {
    names = build_name_texts(f);
    return keyword_text(f, name, MergeContext{&names, nullptr});
  }
  NameTexts names;
};

TEST_F(Keywords, ReturnAndPreparerKeywords) {
  put(0, "JOHN");
  put(21, "SMITH");
  put(42, "123-45-6789");
  put(410, "2");
  put(1213, "N");
  put(1214, "X");
  put(1215, " ");
  put(1258, "ANN PREPARER");
  put(1355, "987-65-4321");
  options.print.date_taxpayer = 'Y';
  EXPECT_EQ(k("NAME"), "SMITH, JOHN");
  EXPECT_EQ(k("SNAME"), "") << "no spouse's first name";
  EXPECT_EQ(k("TSDATE"), "        ");
  EXPECT_EQ(k("TPDATE"), "04/15/95") << "today";
  EXPECT_EQ(k("PNAM"), "ANN PREPARER") << "code X and a blank firm name";
  EXPECT_EQ(k("PEIDorPSSN"), "987-65-4321");
  EXPECT_EQ(k("EXEMPTS"), " 2");
  put(412, "Y");
  EXPECT_EQ(k("EXEMPTS"), " 0") << "a dependent, whatever the filing status";
  EXPECT_EQ(k("SSN"), "123-45-6789");
  EXPECT_EQ(k("nosuch"), "        ");
  EXPECT_EQ(k("name"), "        ") << "case matters";
}

// The preparer's address lines leave out the separators of empty parts: an
// empty address prints nothing, not "Address ,".
TEST_F(Keywords, PreparerAddressWithoutLonePunctuation) {
  put(1213, "N");
  put(1214, "X");
  EXPECT_EQ(k("PACSZ"), "");
  EXPECT_EQ(k("PCSZ35"), "");
  put(1320, "ALBANY");
  put(1341, "NY");
  EXPECT_EQ(k("PACSZ"), "ALBANY NY") << "no address, no comma";
  put(1289, "12 STATE ST");
  put(1344, "12207");
  EXPECT_EQ(k("PACSZ"), "12 STATE ST, ALBANY NY 12207");
  EXPECT_EQ(k("PADRX"), "12 STATE ST ALBANY NY");
}

}  // namespace
}  // namespace ny94::print
