// The client letter and statement built from the delivered templates: the
// sections chosen by the return, their spacing, the keywords in place.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "letter_fixture.h"
#include "letters/build.h"
#include "letters/other_states.h"

namespace ny94::test {
namespace {

using namespace letters;
namespace L = fields::IT201;
namespace W = fields::IT2105;

class Letters : public LetterFixture, public ::testing::Test {
 protected:
  void SetUp() override {
    start_return(L::kForm);
    put_text(L::addr, "100 ELM STREET");
    put_text(L::city, "TROY");
    put_text(L::state, "NY");
    put_text(L::zip, "12180");
    put_text(L::yssn, "123-45-6789");
  }
  std::vector<std::string> letter() {
    Document d{};
    build_client_letter(f, states, d);
    return lines(d);
  }
  static int index_of(const std::vector<std::string>& text, const std::string& line) {
    const auto it = std::find(text.begin(), text.end(), line);
    return it == text.end() ? -1 : static_cast<int>(it - text.begin());
  }
  static int index_starting(const std::vector<std::string>& text, const std::string& start) {
    for (size_t i = 0; i < text.size(); ++i)
      if (text[i].starts_with(start)) return static_cast<int>(i);
    return -1;
  }
  // A section starts after exactly one blank line.
  static void expect_section_start(const std::vector<std::string>& text, int at) {
    ASSERT_GE(at, 2);
    EXPECT_EQ(text[static_cast<size_t>(at - 1)], "");
    EXPECT_NE(text[static_cast<size_t>(at - 2)], "");
  }
  static void expect_no_keywords(const std::vector<std::string>& text) {
    for (const std::string& line : text) EXPECT_EQ(line.find('%'), std::string::npos) << line;
  }
};

TEST_F(Letters, JointReturnWithARefund) {
  names("JOHN", "SMITH", "MARY", "SMITH");
  put(L::status, '2');
  put(L::overpayment, 62500);
  put(L::refund, 52500);
  put(L::applied_to_estimate, 10000);
  const std::vector<std::string> text = letter();
  const std::vector<std::string> head(text.begin(), text.begin() + 13);
  EXPECT_EQ(head, (std::vector<std::string>{
                      "                         KELLER TAX SERVICE",
                      "                         12 STATE STREET",
                      "                         ALBANY, NY   12207",
                      "                         518-555-0142",
                      "",
                      "March 07, 1995",
                      "",
                      "SMITH, JOHN & MARY",
                      "100 ELM STREET",
                      "TROY, NY   12180",
                      "",
                      "Dear Client:",
                      "",
                  }));
  const int signers = index_starting(text, "read it over, sign and date it (on a joint return both spouses");
  ASSERT_GT(signers, 0);
  // Sections A, B, D, J in order, without E and I.
  const int summary = index_starting(text, "Your 1994 results");
  const int closing = index_starting(text, "Keep your copy of the return");
  ASSERT_GT(summary, signers);
  ASSERT_GT(closing, summary);
  expect_section_start(text, summary);
  expect_section_start(text, closing);
  EXPECT_EQ(index_starting(text, "BALANCE DUE."), -1);
  EXPECT_EQ(index_starting(text, "ESTIMATED TAX FOR 1995."), -1);
  // The amounts stand at the keywords' column; the ones that are 0 are blank.
  EXPECT_GT(index_of(text, "     Overpayment                                  $   625.00"), summary);
  EXPECT_GT(index_of(text, "     Refund to be mailed to you                   $   525.00"), summary);
  EXPECT_GT(index_of(text, "     Credited to your 1995 estimated tax          $   100.00"), summary);
  EXPECT_GT(index_of(text, "     Amount you owe"), summary);
  EXPECT_EQ(text.back(), "KELLER TAX SERVICE");
  EXPECT_EQ(text[text.size() - 2], "ANNE KELLER");
  expect_no_keywords(text);
}

TEST_F(Letters, SingleReturnWithABalanceDueAndEstimates) {
  names("JOHN", "SMITH");
  put(L::status, '1');
  put(L::amount_owed, 50000);
  ASSERT_GT(model::create_copy_from_xref(f, W::kForm), 0);
  model::activate_form_record(s, W::kForm);
  const fields::Field installments[] = {W::installment1, W::installment2, W::installment3, W::installment4};
  for (const fields::Field& q : installments) recalc::put(s.records.work.data(), q, 30000);
  const std::vector<std::string> text = letter();
  EXPECT_EQ(text[7], "SMITH, JOHN");
  EXPECT_EQ(text[8], "100 ELM STREET");  // the empty spouse leaves no line
  const int signers = index_starting(text, "read it over, sign and date it");
  ASSERT_GT(signers, 0);
  // A, B, D, E, I, J.
  const int summary = index_starting(text, "Your 1994 results");
  const int due = index_starting(text, "BALANCE DUE.");
  const int estimates = index_starting(text, "ESTIMATED TAX FOR 1995.");
  const int closing = index_starting(text, "Keep your copy of the return");
  EXPECT_LT(signers, summary);
  EXPECT_LT(summary, due);
  EXPECT_LT(due, estimates);
  EXPECT_LT(estimates, closing);
  for (int start : {summary, due, estimates, closing}) expect_section_start(text, start);
  EXPECT_EQ(text[static_cast<size_t>(due)], "BALANCE DUE.  Your return shows an amount owed of $   500.00");
  EXPECT_GT(index_of(text, "Tax\" and write on it your social security number, 123-45-6789,"), due);
  EXPECT_GT(index_starting(text, "and \"1994 IT-201\"."), due);
  EXPECT_GT(index_of(text, "     Amount you owe                               $   500.00"), summary);
  EXPECT_GT(index_of(text, "     Installment 1       April 17, 1995           $   300.00"), estimates);
  EXPECT_GT(index_of(text, "     Installment 4       January 15, 1996         $   300.00"), estimates);
  expect_no_keywords(text);
  // Every section placed, and the signature still on the first page.
  EXPECT_LE(text.size(), 60u);
  EXPECT_EQ(text.back(), "KELLER TAX SERVICE");
}

// The payment instructions name the return's own form; an amended return's
// letter asks for what its IT-201-X still owes after the original's payment,
// not for the corrected return's whole balance.
TEST_F(Letters, TheTaxDueSectionNamesTheFormTheClientFiles) {
  namespace X = fields::IT201X;
  const struct {
    int main_form;
    bool amended;
    const char* form;
    const char* owed;
  } cases[] = {{1, false, "IT-201", "$   676.00"},
               {2, false, "IT-200", "$   676.00"},
               {3, false, "IT-203", "$   676.00"},
               {1, true, "IT-201-X", "$   245.00"}};
  for (const auto& one : cases) {
    start_return(one.main_form);
    names("JOHN", "SMITH");
    put_text(L::yssn, "123-45-6789");
    put(L::amount_owed, 67600);  // every main form keeps it at the same place
    if (one.amended) {
      ASSERT_GT(model::create_copy_from_xref(f, X::kForm), 0);
      model::activate_form_record(s, X::kForm);
      recalc::put(s.records.work.data(), X::paid_original, 43100);
      recalc::put(s.records.work.data(), X::amount_owed, 24500);
      model::activate_form_record(s, 0);
    }
    const std::vector<std::string> text = letter();
    const int due = index_starting(text, "BALANCE DUE.");
    ASSERT_GT(due, 0) << one.form;
    EXPECT_EQ(text[static_cast<size_t>(due)], std::string("BALANCE DUE.  Your return shows an amount owed of ") + one.owed);
    EXPECT_GT(index_starting(text, std::string("and \"1994 ") + one.form + "\"."), due) << one.form;
    EXPECT_GT(index_of(text, std::string("     Amount you owe                               ") + one.owed), 0) << one.form;
    expect_no_keywords(text);
  }
}

TEST_F(Letters, StatementWithTheFeeAndTheFormsFiled) {
  names("JOHN", "SMITH");
  options.fees[1] = 2500;
  options.fees[17] = 500;
  model::create_copy_from_xref(f, 17);
  model::create_copy_from_xref(f, 17);
  model::create_copy_from_xref(f, W::kForm);  // a worksheet: charged, not listed
  options.fees[W::kForm] = 1000;
  Document d{};
  build_client_statement(f, states, d);
  const std::vector<std::string> text = lines(d);
  EXPECT_EQ(text[7], "SMITH, JOHN");
  const int title = index_of(text, "                      STATEMENT FOR SERVICES");
  expect_section_start(text, title);
  const int list = index_starting(text, "          IT-201 Resident Return");
  ASSERT_GT(list, title);
  EXPECT_EQ(text[static_cast<size_t>(list)], "          IT-201 Resident Return        NYC-202 Unincorporated Bu");
  EXPECT_EQ(text[static_cast<size_t>(list + 1)], "");
  EXPECT_EQ(text[static_cast<size_t>(list + 2)], "     Preparation fee                                   $    45.00");
  expect_no_keywords(text);
}

// The companion state program's link file and this client's state return,
// each in a directory of its own: the samples of docs/samples.
TEST_F(Letters, OtherStateResultsFromItsLinkFileAndReturn) {
  namespace fs = std::filesystem;
  const fs::path samples = fs::path(NY94_SOURCE_DIR) / "docs" / "samples";
  fs::create_directories(c.path() / "NJ94");
  fs::create_directories(c.path() / "CLIENTS" / "NJ");
  fs::copy_file(samples / "NJLINK.F94", c.path() / "NJ94" / "NJLINK.F94");
  fs::copy_file(samples / "SMITH.NJ4", c.path() / "CLIENTS" / "NJ" / "SMITH.NJ4");
  options.other_states[0] = {"NJ", "C:\\NJ94", "C:\\CLIENTS\\NJ"};
  options.other_states[1] = {"PA", "C:\\PA94", ""};  // not installed
  f.ret.name = "SMITH   ";
  names("JOHN", "SMITH");
  // A closing section of the preparer's that names the other states.
  std::FILE* j = machine.drives.open("VO94LTR.J", "w");
  ASSERT_NE(j, nullptr);
  std::fputs("Closing Paragraph\nYour %STATE1 refund:  %REFST1   paid in %QTR1ST1\n%STATE2\n%REFST2\nEnd.\n", j);
  std::fclose(j);
  refresh_other_states(f, "C:\\", states);
  EXPECT_EQ(states.entries[1].present, 'Y');
  EXPECT_EQ(states.entries[1].extension, ".NJ4");
  EXPECT_EQ(states.entries[1].extra, (std::array<uint8_t, 4>{0x94, 0x11, 0, 0}));
  EXPECT_EQ(states.entries[2].present, 'N');
  const std::vector<std::string> text = letter();
  EXPECT_EQ(text[text.size() - 2], "Your NEW JERSEY refund:  $   250.00 paid in $   125.00");
  EXPECT_EQ(text.back(), "End.");
  // Without this client's state return the state reads as empty.
  f.ret.name = "JONES   ";
  refresh_other_states(f, "C:\\", states);
  EXPECT_EQ(states.entries[1].present, 'N');
  EXPECT_EQ(keyword_value(keywords, "STATE1"), "");
  EXPECT_EQ(keyword_value(keywords, "REFST1"), "");
}

}  // namespace
}  // namespace ny94::test
