// The audit report: every check in its order, the age test, the report
// file, the message file and the viewer.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <string>
#include <vector>

#include "help/audit.h"
#include "help/help_fixture.h"
#include "help/message_file.h"
#include "model/activate.h"
#include "model/copies.h"
#include "model/record_access.h"
#include "screen/screenfile.h"
#include "shell/program.h"

namespace ny94::test {
namespace {

namespace F1 = fields::IT201;
namespace F3 = fields::IT203;
using Codes = std::vector<std::string>;

// A return that passes every check.
class AuditTest : public ::testing::Test {
 public:
  void start(int form) {
    ASSERT_TRUE(shell::prepare_temp_file(*f.program, 20000));
    ASSERT_EQ(shell::begin_new_return(*f.program, form), 1);
    text(F1::yname, "ANN");
    text(F1::lname, "PARK");
    text(F1::yssn, "123-45-6789");
    text(F1::addr, "12 ELM STREET");
    text(F1::city, "ALBANY");
    text(F1::state, "NY");
    text(F1::zip, "12207");
    text(F1::county, "ALBANY");
    text(F1::school, "ALBANY CITY");
    text(F1::school_code, "012");
    m()[F1::status.offset] = '1';
  }
  uint8_t* m() { return f.forms().screen.records.main.data(); }
  void text(fields::Field field, const std::string& value) { model::put_text(m(), field, value); }
  void amount(fields::Field field, int32_t cents) { model::put(m(), field, cents); }
  // A supporting form's first copy, its record current.
  uint8_t* support(int form) {
    if (model::copies_of(f.forms(), form).empty()) {
      EXPECT_GT(model::create_copy_from_xref(f.forms(), form), 0);
    }
    const int copy = model::copies_of(f.forms(), form).front();
    model::select_copy(f.forms(), form, copy);
    model::activate_form_record(f.screen(), form);
    return model::record_of(f.forms(), form);
  }
  Codes checks() { return help::failed_checks(f.forms()); }

  struct Fixture : HelpFixture {
    screen::Screen& screen() { return program->screen; }
  } f;
};

TEST_F(AuditTest, ACleanReturnHasNothingToReport) {
  start(1);
  EXPECT_EQ(checks(), Codes{});
  EXPECT_EQ(help::report_bytes(f.machine.drives, checks()), "NOTHING TO REPORT\xFF");
}

TEST_F(AuditTest, NamesNumbersAndTheAddressByFilingStatus) {
  struct Case {
    const char* name;
    std::function<void(AuditTest&)> change;
    Codes codes;
  };
  const Case cases[] = {
      {"single with a spouse's name", [](AuditTest& t) { t.text(F1::sname, "BO"); }, {"001"}},
      {"single with a spouse's name and number",
       [](AuditTest& t) {
         t.text(F1::sname, "BO");
         t.text(F1::sssn, "987-65-4321");
       },
       {"001", "003"}},
      {"joint without spouse", [](AuditTest& t) { t.m()[F1::status.offset] = '2'; }, {"002", "004"}},
      {"separate without the spouse's number", [](AuditTest& t) { t.m()[F1::status.offset] = '3'; }, {"004"}},
      {"separate with the spouse's name",
       [](AuditTest& t) {
         t.m()[F1::status.offset] = '3';
         t.text(F1::sname, "BO");
         t.text(F1::sssn, "987-65-4321");
       },
       {"001"}},
      {"head of household with the spouse's number",
       [](AuditTest& t) {
         t.m()[F1::status.offset] = '4';
         t.text(F1::sssn, "987-65-4321");
       },
       {"003"}},
      {"state alone blank", [](AuditTest& t) { t.text(F1::state, ""); }, {"005"}},
      {"whole address blank",
       [](AuditTest& t) {
         for (auto field : {F1::addr, F1::city, F1::state, F1::zip}) t.text(field, "");
       },
       {"005"}},
      {"county, school district and code blank",
       [](AuditTest& t) {
         for (auto field : {F1::county, F1::school, F1::school_code}) t.text(field, "");
       },
       {"006", "007", "008"}},
      {"taxpayer's number blank", [](AuditTest& t) { t.text(F1::yssn, ""); }, {"014"}},
      {"all in the order of the report",
       [](AuditTest& t) {
         t.text(F1::yssn, "");
         t.text(F1::sname, "BO");
         t.text(F1::zip, "");
         t.text(F1::county, "");
       },
       {"001", "005", "006", "014"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    start(1);
    c.change(*this);
    EXPECT_EQ(checks(), c.codes);
  }
}

TEST_F(AuditTest, PensionExclusionInTheYearOf59AndAHalf) {
  struct Case {
    int form;
    const char* taxpayer_birth;
    const char* spouse_birth;
    char status;
    bool overridden;
    Codes codes;
  };
  const Case cases[] = {
      {1, "05-10-35", "", '1', false, {"YAGE"}},
      {1, "06-30-35", "", '1', false, {"YAGE"}},
      {1, "07-10-35", "", '1', false, {}},
      {1, "05-10-34", "", '1', false, {}},
      {1, "10-10-34", "", '1', false, {"YAGE"}},  // 59 on January 1, 59 1/2 in April
      {1, "12-31-34", "", '1', false, {"YAGE"}},
      {1, "01-01-50", "07-01-34", '2', false, {"SAGE"}},
      {1, "05-10-35", "", '1', true, {}},
      {1, "01-01-50", "02-02-35", '2', false, {"SAGE"}},
      {1, "03-03-35", "02-02-35", '2', false, {"YAGE", "SAGE"}},
      {1, "01-01-50", "02-02-35", '3', false, {}},  // the spouse's exclusion is a joint return's
      {3, "05-10-35", "", '1', false, {"YAGE"}},
      {3, "05-10-35", "", '1', true, {}},
      {3, "01-01-50", "04-04-35", '2', false, {"SAGE"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.form) + " " + c.taxpayer_birth + " " + c.spouse_birth);
    start(c.form);
    text(F1::ybirth, c.taxpayer_birth);
    if (c.status != '1') {
      m()[F1::status.offset] = static_cast<uint8_t>(c.status);
      text(F1::sname, "BO");
      text(F1::sssn, "987-65-4321");
    }
    text(F1::sbirth, c.spouse_birth);
    amount(F1::pension_excl, 500000);
    amount(F1::spouse_excl, c.spouse_birth[0] ? 300000 : 0);
    const int field = c.form == 1 ? F1::pension_excl.index : F3::fed_pension_excl.index;
    f.forms().screen.records.line_flags[static_cast<size_t>(c.form)][static_cast<size_t>(field)] =
        c.overridden ? 0x80 : 0;
    Codes got = checks();
    if (c.status == '3') std::erase(got, std::string("001"));  // a separate return names no spouse
    EXPECT_EQ(got, c.codes);
  }
}

TEST_F(AuditTest, EarnedIncomeCreditAndPenaltyWorksheets) {
  start(3);
  uint8_t* eic = support(fields::IT215::kForm);
  model::put32(eic + 164, 2500000);  // New York AGI of the part-year resident
  model::put32(eic + 160, 0);        // months of residence
  uint8_t* pen = support(fields::IT21059::kForm);
  model::put32(pen + 122, 10001);  // underpayment just over $100
  model::put32(pen + 126, 0);      // no 1993 tax
  EXPECT_EQ(checks(), (Codes{"EIC-1", "PEN-1"}));

  model::put32(support(fields::IT215::kForm) + 160, 6);
  model::put32(support(fields::IT21059::kForm) + 122, 10000);  // $100.00 is not above $100
  EXPECT_EQ(checks(), Codes{});
}

TEST_F(AuditTest, ChecksOfOurOwnAfterThoseOfTheForms) {
  struct Case {
    const char* name;
    int form;
    std::function<void(AuditTest&)> change;
    Codes codes;
  };
  const Case cases[] = {
      {"dependents without household members", 1, [](AuditTest& t) { t.amount(F1::dependents, 2); }, {"HH-1"}},
      {"dependents with household members", 1,
       [](AuditTest& t) {
         t.amount(F1::dependents, 2);
         t.amount(F1::household, 3);
       },
       {}},
      {"City resident without City tax", 1,
       [](AuditTest& t) {
         t.m()[F1::city_resident.offset] = 'Y';
         t.amount(F1::taxable_income, 1000);
       },
       {"NYC-1"}},
      {"City resident with City tax", 1,
       [](AuditTest& t) {
         t.m()[F1::city_resident.offset] = 'Y';
         t.amount(F1::taxable_income, 3000000);
         t.amount(F1::city_tax, 90000);
       },
       {}},
      {"City tax withheld from a nonresident", 2,
       [](AuditTest& t) { t.amount(fields::IT200::city_withheld, 12000); },
       {"NYC-2"}},
      {"school district code not three digits", 1, [](AuditTest& t) { t.text(F1::school_code, "4A"); }, {"SCH-1"}},
      {"IT-203 without New York income", 3,
       [](AuditTest& t) {
         t.amount(F3::fed_total_income, 4000000);
         t.amount(F3::nys_total_income, 0);
       },
       {"NR-1"}},
      {"IT-203 with New York income", 3,
       [](AuditTest& t) {
         t.amount(F3::fed_total_income, 4000000);
         t.amount(F3::nys_total_income, 1000000);
       },
       {}},
      {"a short social security number", 1, [](AuditTest& t) { t.text(F1::yssn, "123-45-678"); }, {"SSN-1"}},
      {"after the checks of the forms", 1,
       [](AuditTest& t) {
         t.text(F1::yssn, "12345678");
         t.text(F1::school_code, "");
       },
       {"008", "SSN-1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    start(c.form);
    c.change(*this);
    EXPECT_EQ(checks(), c.codes);
  }
}

TEST_F(AuditTest, WageStatementsAgainstTheWagesLine) {
  namespace W = fields::W2;
  start(1);
  amount(F1::wages, 5000000);
  uint8_t* w = support(W::kForm);
  model::put32(w + W::w1_wages.offset, 3000000);
  model::put32(w + W::w2_wages.offset, 1500000);
  EXPECT_EQ(checks(), Codes{"W2-1"});
  model::put32(support(W::kForm) + W::w2_wages.offset, 2000000);
  EXPECT_EQ(checks(), Codes{});
}

// W-2 screens post nothing, so their withholding is held against the lines
// the preparer types; an earnings tax form belongs with withholding of a
// nonresident.
TEST_F(AuditTest, WithholdingOfTheWageStatementsAndTheEarningsTaxForms) {
  namespace W = fields::W2;
  struct Statement {
    const char* state;
    int32_t state_tax;
    const char* locality;
    int32_t local_tax;
  };
  struct Case {
    const char* name;
    int form;
    std::vector<Statement> statements;
    std::function<void(AuditTest&)> change;
    Codes codes;
  };
  constexpr int kStride = W::w2_wages.offset - W::w1_wages.offset;
  const Case cases[] = {
      {"State and City tax of the W-2s, lines blank", 1, {{"NY", 145000, "NYC", 13000}},
       [](AuditTest& t) { t.m()[F1::city_resident.offset] = 'Y'; }, {"WH-1", "WH-2"}},
      {"the totals typed on the lines", 1, {{"NY", 100000, "NYC", 13000}, {"ny", 45000, "New York City", 0}},
       [](AuditTest& t) {
         t.m()[F1::city_resident.offset] = 'Y';
         t.amount(F1::state_withheld, 145000);
         t.amount(F1::city_withheld, 13000);
       },
       {}},
      {"another state's tax is not New York's", 1, {{"NJ", 90000, "", 0}, {"XX", 5000, "", 0}},
       [](AuditTest& t) { t.amount(F1::state_withheld, 5000); }, {}},
      {"Yonkers tax of a resident", 1, {{"NY", 0, "YONKERS", 2000}},
       [](AuditTest& t) {
         t.m()[F1::yonkers_resident.offset] = 'Y';
         t.amount(F1::yonkers_withheld, 2000);
       },
       {}},
      {"Yonkers tax, line blank", 1, {{"NY", 0, "YK", 2000}},
       [](AuditTest& t) { t.m()[F1::yonkers_resident.offset] = 'Y'; }, {"WH-3"}},
      {"Yonkers tax of a nonresident without Y-203", 1, {{"NY", 0, "YONKERS", 2000}},
       [](AuditTest& t) { t.amount(F1::yonkers_withheld, 2000); }, {"YK-1"}},
      {"Yonkers tax of a nonresident with Y-203", 1, {{"NY", 0, "YONKERS", 2000}},
       [](AuditTest& t) {
         t.amount(F1::yonkers_withheld, 2000);
         t.support(21);
       },
       {}},
      {"IT-203 with City tax withheld and no NYC-203", 3, {},
       [](AuditTest& t) { t.amount(F3::city_withheld, 13000); }, {"NYC-3"}},
      {"IT-203 with its NYC-203", 3, {},
       [](AuditTest& t) {
         t.amount(F3::city_withheld, 13000);
         t.support(19);
       },
       {}},
      {"IT-203 of a part-year City resident", 3, {},
       [](AuditTest& t) {
         t.amount(F3::city_withheld, 13000);
         t.support(15);
       },
       {}},
      {"IT-203 with W-2 City tax, line blank", 3, {{"NY", 0, "NYC", 13000}}, [](AuditTest&) {}, {"WH-2", "NYC-3"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    start(c.form);
    c.change(*this);
    if (!c.statements.empty()) {
      uint8_t* w = support(W::kForm);
      for (size_t n = 0; n < c.statements.size(); ++n) {
        uint8_t* s = w + static_cast<int>(n) * kStride;
        model::put_text(s, W::w1_state, c.statements[n].state);
        model::put(s, W::w1_state_tax, c.statements[n].state_tax);
        model::put_text(s, W::w1_locality, c.statements[n].locality);
        model::put(s, W::w1_local_tax, c.statements[n].local_tax);
      }
    }
    EXPECT_EQ(checks(), c.codes);
  }
}

// The county and school district belong to a New York address; the IT-214
// questions the computation does not test are the audit's.
TEST_F(AuditTest, ResidenceAndPropertyTaxCreditAnswers) {
  namespace P = fields::IT214;
  struct Case {
    const char* name;
    int form;
    std::function<void(AuditTest&)> change;
    Codes codes;
  };
  auto no_county = [](AuditTest& t, const char* state) {
    t.text(F1::state, state);
    for (auto field : {F1::county, F1::school, F1::school_code}) t.text(field, "");
  };
  auto claim = [](AuditTest& t, bool renter, uint16_t no_field, int32_t credit) {
    uint8_t* p = t.support(P::kForm);
    p[(renter ? P::renter : P::homeowner).offset] = 'X';
    p[no_field] = 'X';
    model::put(p, P::credit, credit);
  };
  const Case cases[] = {
      {"IT-203 mailed to New Jersey", 3, [&](AuditTest& t) { no_county(t, "NJ"); }, {}},
      {"IT-203 mailed in New York", 3, [&](AuditTest& t) { no_county(t, "ny"); }, {"006", "007", "008"}},
      {"IT-201 mailed out of the State", 1, [&](AuditTest& t) { no_county(t, "FL"); }, {"006", "007", "008"}},
      {"No to question 1 with a credit", 1, [&](AuditTest& t) { claim(t, false, P::value_no.offset, 5300); },
       {"214-1"}},
      {"a renter's No to question 6", 1, [&](AuditTest& t) { claim(t, true, P::rent_no.offset, 5300); }, {"214-1"}},
      {"question 6 is a renter's only", 1, [&](AuditTest& t) { claim(t, false, P::rent_no.offset, 5300); }, {}},
      {"No to question 1 and no credit", 1, [&](AuditTest& t) { claim(t, false, P::value_no.offset, 0); }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    start(c.form);
    c.change(*this);
    EXPECT_EQ(checks(), c.codes);
  }
}

TEST_F(AuditTest, ReportLinesFromTheMessageFile) {
  start(1);
  f.write("VO94.MSG", "#001\r\nfirst line\r\nsecond line\r\n#002\r\nother\r\n");
  EXPECT_EQ(help::report_bytes(f.machine.drives, {"001"}), "first line\xFFsecond line\xFF \xFF");
  EXPECT_EQ(help::report_bytes(f.machine.drives, {"014"}), "NOTHING TO REPORT\xFF")
      << "a code the file lacks adds nothing";
  std::string with_detail;
  EXPECT_TRUE(help::write_message(f.machine.drives, with_detail, "002", "line 12   "));
  EXPECT_EQ(with_detail, "other\xFF  (line 12)\xFF \xFF");
  f.remove("VO94.MSG");
  EXPECT_EQ(help::report_bytes(f.machine.drives, {"001", "002"}),
            "MESSAGE FILE NOT FOUND. RE-INSTALL ON HARD DRIVE\xFFMESSAGE FILE NOT FOUND. RE-INSTALL ON HARD DRIVE\xFF");
}

TEST_F(AuditTest, EveryCodeHasAMessageInTheDeliveredFile) {
  start(1);
  std::FILE* msg = f.machine.drives.open("VO94.MSG", "rb");
  ASSERT_NE(msg, nullptr);
  for (const char* code : {"001", "002", "003", "004", "005", "006", "007", "008", "014", "YAGE", "SAGE", "EIC-1",
                           "PEN-1", "HH-1", "NYC-1", "NYC-2", "W2-1", "SCH-1", "NR-1", "SSN-1", "WH-1", "WH-2", "WH-3",
                           "NYC-3", "YK-1", "214-1"}) {
    std::rewind(msg);
    const auto lines = help::find_message(msg, code);
    ASSERT_TRUE(lines.has_value()) << code;
    EXPECT_GE(lines->size(), 2u) << code;
  }
  std::fclose(msg);
}

TEST_F(AuditTest, ShownInTheViewerAndDeletedAfterwards) {
  start(1);
  text(F1::yssn, "");
  f.keys("{ESC}");
  help::audit_report(f.forms());
  EXPECT_EQ(f.row_at_key(0, 3, 24, 28), "014 T") << "the message opens the report";
  EXPECT_EQ(f.row_at_key(0, 4, 24, 60).find("The return cannot be processed"), 4u);
  EXPECT_FALSE(f.exists("NYAUDIT.RPT"));
  EXPECT_EQ(f.forms().ui.menu_file, "NYSCRN1.S94");

  // A report that cannot be created: nothing shown, nothing said.
  std::filesystem::create_directory(f.dir.path() / "NYAUDIT.RPT");
  f.forms().ui.message_shown = false;
  const size_t keys_read = f.console().history.size();
  help::audit_report(f.forms());
  EXPECT_EQ(f.console().history.size(), keys_read) << "no viewer waited for a key";
  EXPECT_FALSE(f.forms().ui.message_shown);
}

TEST_F(AuditTest, F2PrintsTheReportWithTheAuditHeading) {
  start(1);
  text(F1::yssn, "");
  text(F1::sname, "BO");
  text(F1::slname, "LEE");
  f.forms().ret.name = "PARK    ";
  f.forms().options.print.output_to_printer = 'N';
  f.forms().options.print.print_path = f.machine.drives.dos_path_of(f.dir.str());
  f.keys("{F2}{ESC}");
  help::audit_report(f.forms());
  std::ifstream in(f.dir.path() / "PARK.LDT", std::ios::binary);
  const std::string printed((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_TRUE(printed.starts_with("(1994) KELVOR AUDIT       PARK, ANN & BO LEE\r\n\r\n\r\n001 A spouse's name"))
      << printed;
  EXPECT_NE(printed.find("\r\n\r\n014 The taxpayer's"), std::string::npos) << "a blank line between messages";
  EXPECT_TRUE(printed.ends_with("\r\n\f\r\n"));
}

}  // namespace
}  // namespace ny94::test
