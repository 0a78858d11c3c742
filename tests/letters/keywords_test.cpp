// Keyword values: amounts, the date, the names and the items of the return
// and of the preparer.
#include <gtest/gtest.h>

#include "letter_fixture.h"
#include "letters/keywords.h"

namespace ny94::test {
namespace {

using namespace letters;
namespace L = fields::IT201;

TEST(LetterAmount, Formats) {
  struct Case {
    int32_t cents;
    bool whole;
    std::string text;
  };
  const Case cases[] = {
      {12345, false, "$   123.45"},   {3500, false, "$    35.00"},        {123456, false, "$ 1,234.56"},
      {0, false, ""},                 {123456789, false, "$1,234,567.89"}, {-5000, false, "$   -50.00"},
      {-123456, false, "$-1,234.56"}, {123456, true, "$ 1,234."},          {12345, true, "$   123."},
  };
  for (const Case& c : cases) EXPECT_EQ(letter_amount(c.cents, c.whole), c.text) << c.cents;
}

TEST(WrittenDate, MonthNameTwoDigitDayAndYear) {
  EXPECT_EQ(written_date(1995, 1, 5), "January 05, 1995");
  EXPECT_EQ(written_date(1995, 3, 7), "March 07, 1995");
  EXPECT_EQ(written_date(1994, 12, 31), "December 31, 1994");
}

class LetterKeywords : public LetterFixture, public ::testing::Test {
 protected:
  void SetUp() override { start_return(L::kForm); }
  std::string value(const char* name) { return keyword_value(keywords, name); }
};

TEST_F(LetterKeywords, NameTexts) {
  names("JOHN", "SMITH", "MARY", "SMITH");
  EXPECT_EQ(value("JNAME"), "SMITH, JOHN & MARY");
  EXPECT_EQ(value("TNAME"), "SMITH, JOHN");
  EXPECT_EQ(value("SNAME"), "SMITH, MARY");
  EXPECT_EQ(value("NAME"), "SMITH");
  names("JOHN", "SMITH", "MARY", "JONES");
  EXPECT_EQ(value("JNAME"), "SMITH, JOHN & MARY JONES");
  EXPECT_EQ(value("SNAME"), "JONES, MARY");
  // A spouse without a last name of her own takes the taxpayer's.
  names("JOHN", "SMITH", "MARY");
  EXPECT_EQ(value("JNAME"), "SMITH, JOHN & MARY");
  EXPECT_EQ(value("SNAME"), "SMITH, MARY");
  names("JOHN", "SMITH");
  EXPECT_EQ(value("JNAME"), "SMITH, JOHN");
  EXPECT_EQ(value("SNAME"), "");
  names("BARTHOLOMEW ALEXANDER", "VANDERHOOGSTRATEN", "WILHELMINA", "MONTGOMERYSMITH");
  EXPECT_EQ(value("JNAME").size(), 52u);
}

TEST_F(LetterKeywords, ReturnAndPreparerItems) {
  put_text(L::yssn, "123-45-6789");
  put_text(L::sssn, "987-65-4321");
  put_text(L::addr, "100 ELM STREET");
  put_text(L::city, "TROY");
  put_text(L::state, "NY");
  put_text(L::zip, "12180");
  put(L::refund, 12345);
  put(L::amount_owed, 0);
  EXPECT_EQ(value("TSSN"), "123-45-6789");
  EXPECT_EQ(value("EIN"), "123-45-6789");
  EXPECT_EQ(value("SSSN"), "987-65-4321");
  EXPECT_EQ(value("ADDR"), "100 ELM STREET");
  EXPECT_EQ(value("CITY"), "TROY, NY   12180");
  EXPECT_EQ(value("PCITY"), "ALBANY, NY   12207");
  EXPECT_EQ(value("PFIRM"), "KELLER TAX SERVICE");
  EXPECT_EQ(value("DATE"), "March 07, 1995");
  EXPECT_EQ(value("REFUND"), "$   123.45");
  EXPECT_EQ(value("DUE"), "");
  EXPECT_EQ(value("CONTENTS"), "");  // laid out by the substitution only
  EXPECT_EQ(value("NOSUCH"), "");
  // Without an address the city line is empty, not a lone comma.
  put_text(L::city, "");
  put_text(L::state, "");
  put_text(L::zip, "");
  EXPECT_EQ(value("CITY"), "");
}

TEST_F(LetterKeywords, FeeCountsTheCopiesOfEachForm) {
  options.fees[1] = 2500;
  options.fees[17] = 500;
  EXPECT_EQ(value("FEE"), "$    25.00");
  model::create_copy_from_xref(f, 17);
  model::create_copy_from_xref(f, 17);
  EXPECT_EQ(value("FEE"), "$    35.00");
}

TEST_F(LetterKeywords, InstallmentsNeedForm12) {
  namespace W = fields::IT2105;
  EXPECT_EQ(value("QTR1"), "");
  ASSERT_GT(model::create_copy_from_xref(f, W::kForm), 0);
  model::activate_form_record(s, W::kForm);
  recalc::put(s.records.work.data(), W::installment1, 40000);
  recalc::put(s.records.work.data(), W::installment4, 41000);
  model::activate_form_record(s, 16);  // another form's record in the work area
  EXPECT_EQ(value("QTR1"), "$   400.00");
  EXPECT_EQ(value("QTR4"), "$   410.00");
  EXPECT_EQ(value("QTR2"), "");
  EXPECT_EQ(s.records.active_form, 16);  // given back
}

TEST_F(LetterKeywords, StateKeywordsReadTheEntryOfTheirLastCharacter) {
  states.entries[2].present = 'Y';
  states.entries[2].name = "NEW JERSEY";
  states.entries[2].amounts[kRefund] = 25000;
  states.entries[2].quarters[3] = 100;
  states.entries[3].name = "CONNECTICUT";  // not present
  EXPECT_EQ(value("STATE2"), "NEW JERSEY");
  EXPECT_EQ(value("REFST2"), "$   250.00");
  EXPECT_EQ(value("QTR4ST2"), "$     1.00");
  EXPECT_EQ(value("OVERST2"), "");
  EXPECT_EQ(value("STATE3"), "");
  EXPECT_EQ(value("STATE1"), "");
  EXPECT_EQ(value("STATE9"), "");
  EXPECT_EQ(value("STATEX2"), "NEW JERSEY");  // only the leading letters count
}

}  // namespace
}  // namespace ny94::test
