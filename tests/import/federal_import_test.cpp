#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "import_fixture.h"

namespace ny94::test {
namespace {

namespace fed = import::fed;
namespace L = fields::IT201;
namespace E = fields::IT215;
namespace M = fields::IT220;

// A joint 1040 with three dependents (one living elsewhere), two W-2s (one
// New York with a City locality and a 414(h) box, one New Jersey), the
// earned income credit and the minimum tax preferences.
FederalBuilder joint_return() {
  FederalBuilder b;
  b.header("ANN B SMITH");
  b.form(fed::k1040)
      .text("first_name", "ANN B")
      .text("last_name", "SMITH")
      .text("ssn", "123-45-6789")
      .text("spouse_first_name", "JOHN")
      .text("spouse_last_name", "SMITH")
      .text("spouse_ssn", "987-65-4321")
      .text("address", "12 ELM STREET")
      .text("city", "ALBANY")
      .text("state", "NY")
      .text("zip", "12203")
      .ch("filing_status", '2')
      .ch("dependent_of_another", 'N')
      .ch("dependent1_relationship", '1').text("dependent1_name", "AMY SMITH").count("dependent1_months", 12).text("dependent1_ssn", "111-22-3333")
      .ch("dependent2_relationship", '2').text("dependent2_name", "BOB SMITH").count("dependent2_months", 0)
      .ch("dependent3_relationship", '3').text("dependent3_name", "MAY JONES").count("dependent3_months", 7).text("dependent3_ssn", "222-33-4444")
      .count("children_at_home", 1)
      .count("children_away", 1)
      .count("other_dependents", 1)
      .count("exemptions", 5)
      .amount("wages", 5200000)
      .amount("taxable_interest", 120050)
      .amount("adjustments", 200000)
      .amount("child_care_credit", 48000);
  b.form(fed::kW2)
      .ch("owner", '1')
      .amount("amount", 3000000)
      .text("state", "ny")
      .amount("state_amount", 3000000)
      .amount("state_tax", 150000)
      .text("locality", "New York City")
      .amount("local_amount", 3000000)
      .amount("local_tax", 90000)
      .text("box_description1", "414(h)")
      .amount("box_amount1", 120000);
  b.form(fed::kW2).ch("owner", '2').amount("amount", 2200000).text("state", "NJ").amount("state_amount", 2200000).amount("state_tax", 70000);
  b.form(fed::kScheduleEIC).text("child1_name", "AMY SMITH").text("child1_birth_year", "1990");
  b.form(fed::kEICWorksheet).ch("advance_payments", 'X').amount("wages", 5200000).amount("eic", 30000);
  b.form(fed::k6251).amount("depreciation", 500000).amount("depletion", 25000);
  return b;
}

TEST(FederalImport, FillsTheResidentReturnFromTheTellingRows) {
  ImportFixture fx;
  fx.start_return(1);
  ASSERT_EQ(fx.import_bytes(joint_return().bytes()), 1);

  EXPECT_EQ(fx.f.ret.description, "ANN B SMITH              ");
  EXPECT_EQ(fx.main_text(L::yname), "ANN B");
  EXPECT_EQ(fx.main_text(L::addr), "12 ELM STREET");
  EXPECT_EQ(fx.main_text(L::zip), "12203");
  EXPECT_EQ(fx.get(L::status), '2');
  EXPECT_EQ(fx.get(L::dependent), 'N');
  EXPECT_EQ(fx.get(L::dependents), 3) << "three federal counts in one field";
  EXPECT_EQ(fx.get(L::household), 5);
  EXPECT_EQ(fx.get(L::wages), 5200000);
  EXPECT_EQ(fx.get(L::interest), 120050);
  EXPECT_EQ(fx.get(L::fedadj), 200000);
  EXPECT_EQ(fx.get(L::fed_care_credit), 48000) << "from the 1040 without a Form 2441";
  // Wage statements: New York State and City withholding of the "ny" one
  // only, and its 414(h) box.
  EXPECT_EQ(fx.get(L::state_withheld), 150000);
  EXPECT_EQ(fx.get(L::city_withheld), 90000);
  EXPECT_EQ(fx.get(L::yonkers_withheld), 0);
  EXPECT_EQ(fx.get(L::ret_414h), 120000);
  // Recalculated.
  EXPECT_EQ(fx.get(L::fed_agi), 5120050);
  EXPECT_EQ(fx.get(L::income_additions), 5240050);

  // The household table: the couple, then the dependents of relationship
  // "1" and "3" with their months as two digits.
  EXPECT_EQ(fx.main_text(L::member1_name), "ANN B SMITH");
  EXPECT_EQ(fx.main_text(L::member1_ssn), "123-45-6789");
  EXPECT_EQ(fx.main_text(L::member2_name), "JOHN SMITH");
  EXPECT_EQ(fx.main_text(L::member3_name), "AMY SMITH");
  EXPECT_EQ(fx.main_text(L::member3_months), "12");
  EXPECT_EQ(fx.main_text(L::member4_name), "MAY JONES");
  EXPECT_EQ(fx.main_text(L::member4_ssn), "222-33-4444");
  EXPECT_EQ(fx.main_text(L::member4_months), "07");
  EXPECT_EQ(fx.main_text(L::member5_name), "");

  // Forms 11 and 14 were created on their lines and filled.
  ASSERT_EQ(fx.copies(E::kForm), 1);
  ASSERT_EQ(fx.copies(M::kForm), 1);
  const int eic_copy = model::find_copy(fx.f, E::kForm, 1);
  EXPECT_EQ(fx.f.ret.copies.entries[static_cast<size_t>(eic_copy)].parent_form, 1);
  EXPECT_EQ(fx.s.records.line_flags[1][static_cast<size_t>(L::eic.index)], eic_copy);
  EXPECT_EQ(fx.support_text(E::kForm, E::child1_name), "AMY SMITH");
  EXPECT_EQ(fx.support_text(E::kForm, E::child1_year), "1990");
  EXPECT_EQ(fx.support(E::kForm, E::wages), 5200000);
  EXPECT_EQ(fx.support(E::kForm, E::fed_eic), 30000);
  EXPECT_EQ(fx.support(E::kForm, E::advance_yes), 'X');
  EXPECT_EQ(fx.support(E::kForm, E::advance_no), ' ');
  EXPECT_EQ(fx.support(E::kForm, E::claimed_yes), 'X');
  EXPECT_EQ(fx.support(E::kForm, E::qchild_no), 'X');
  EXPECT_EQ(fx.support(M::kForm, M::b_realdep), 500000);
  EXPECT_EQ(fx.support(M::kForm, M::b_depletion), 25000);
  EXPECT_EQ(fx.get(L::eic), fx.support(E::kForm, E::ny_eic)) << "the credit form posts to its line";
  // 7.5% of the federal credit of 300.00.
  EXPECT_EQ(fx.get(L::eic), 2250);
}

TEST(FederalImport, ImportingTwiceGivesTheReturnOfOneImport) {
  ImportFixture fx;
  fx.start_return(1);
  ASSERT_EQ(fx.import_bytes(joint_return().bytes()), 1);
  const std::vector<uint8_t> once = fx.main_record();
  const std::vector<uint8_t> eic_once = fx.record_of(E::kForm);
  const std::vector<uint8_t> min_once = fx.record_of(M::kForm);
  const int copies_once = fx.f.ret.copies.count;

  ASSERT_EQ(fx.import_bytes(joint_return().bytes()), 1);
  EXPECT_EQ(fx.f.ret.copies.count, copies_once) << "no second copies";
  EXPECT_EQ(fx.record_of(E::kForm), eic_once);
  EXPECT_EQ(fx.record_of(M::kForm), min_once);
  EXPECT_EQ(fx.main_record(), once);
}

TEST(FederalImport, AFailedImportLeavesTheReturnAsItWas) {
  ImportFixture fx;
  fx.start_return(1);
  ASSERT_EQ(fx.import_bytes(joint_return().bytes()), 1);
  const std::vector<uint8_t> before = fx.main_record();
  const std::string good = joint_return().bytes(false);

  // Cut inside the last record: message 28, and nothing cleared or added.
  EXPECT_EQ(fx.import_bytes(good.substr(0, good.size() - 2)), 0);
  EXPECT_EQ(fx.message_line(), fx.message(28));
  EXPECT_EQ(fx.main_record(), before);
  EXPECT_EQ(fx.get(L::wages), 5200000) << "not doubled, not cleared";

  EXPECT_EQ(import::import_federal_file(fx.f, "C:\\NOFILE.R94"), 0);
  EXPECT_EQ(fx.message_line(), fx.message(10));
  EXPECT_EQ(fx.main_record(), before);
}

// The import adds in 64 bits: a total that a field cannot hold refuses the
// file (message 28, the field named) and leaves the return as it was; a
// total just inside the range imports.
TEST(FederalImport, TotalsAFieldCannotHoldRefuseTheFile) {
  struct Case {
    const char* what;
    FederalBuilder file;
    const char* field;   // nullptr: imports
  };
  auto w2s = [](int32_t tax) {
    FederalBuilder b;
    b.form(fed::kW2).ch("owner", '1').amount("amount", 100000).text("state", "NY").amount("state_amount", 100000).amount("state_tax", tax);
    b.form(fed::kW2).ch("owner", '2').amount("amount", 100000).text("state", "NY").amount("state_amount", 100000).amount("state_tax", tax);
    return b;
  };
  FederalBuilder wages, household;
  wages.form(fed::k1040).amount("wages", 2000000000).amount("wages", 2000000000);
  household.form(fed::k1040).count("exemptions", 30000).count("exemptions", 30000);
  const Case cases[] = {
      {"two W-2s of 15,000,000.00 State tax each", w2s(1500000000), "field state_withheld of form 1"},
      {"one wages line given twice", wages, "field wages of form 1"},
      {"a household count past 16 bits", household, "field household of form 1"},
      {"two W-2s of 10,000,000.00 each", w2s(1000000000), nullptr},
  };
  for (const Case& c : cases) {
    ImportFixture fx;
    fx.start_return(1);
    ASSERT_EQ(fx.import_bytes(joint_return().bytes()), 1);
    const std::vector<uint8_t> before = fx.main_record();
    const std::string description = fx.f.ret.description;
    FederalBuilder file = c.file;
    { std::ofstream(fx.c.path() / "BIG.R94", std::ios::binary) << file.bytes(); }
    std::string why;
    const int imported = import::import_federal_file(fx.f, "C:\\BIG.R94", nullptr, &why);
    if (!c.field) {
      EXPECT_EQ(imported, 1) << c.what << ": " << why;
      EXPECT_EQ(fx.get(L::state_withheld), 2000000000) << c.what;
      continue;
    }
    EXPECT_EQ(imported, 0) << c.what;
    EXPECT_NE(why.find(c.field), std::string::npos) << c.what << ": " << why;
    EXPECT_EQ(fx.message_line(), fx.message(28)) << c.what;
    EXPECT_EQ(fx.main_record(), before) << c.what << ": nothing cleared, nothing added";
    EXPECT_EQ(fx.f.ret.description, description) << c.what;
  }
}

// A file without a single record holds no federal return.
TEST(FederalImport, AnEmptyFileIsRefused) {
  ImportFixture fx;
  fx.start_return(1);
  for (const std::string& bytes : {std::string(), std::string("\x02\x00", 2), std::string("\x03\x00S", 3)}) {
    EXPECT_EQ(fx.import_bytes(bytes), 0) << bytes.size();
    EXPECT_EQ(fx.message_line(), fx.message(28));
  }
}

TEST(FederalImport, AFileWithoutAnEndRecordIsImported) {
  ImportFixture fx;
  fx.start_return(1);
  ASSERT_EQ(fx.import_bytes(joint_return().bytes(false)), 1);
  EXPECT_EQ(fx.get(L::wages), 5200000);
  EXPECT_EQ(fx.support(M::kForm, M::b_depletion), 25000) << "the last form's fields";
}

// State codes and locality names as preparers' programs write them.
TEST(FederalImport, WageStatementsCountByStateAndLocalityNames) {
  struct Case {
    const char* state;
    const char* locality;
    int32_t state_tax, city_tax, yonkers_tax;
  };
  const Case cases[] = {
      {"NY", "NYC", 100, 40, 0},        {"ny", "new york city", 100, 40, 0}, {"XX", "New York", 100, 40, 0},
      {"Xx", "YONKERS", 100, 0, 40},    {"NY", "yk", 100, 0, 40},            {"NJ", "NEWARK", 0, 0, 0},
      {"NJ", "NEW YORK CITY", 0, 40, 0}, {"NYC", "", 0, 0, 0},
  };
  for (const Case& c : cases) {
    ImportFixture fx;
    fx.start_return(1);
    FederalBuilder b;
    b.form(fed::k1040).amount("wages", 100000);
    b.form(fed::kW2).ch("owner", '1').amount("amount", 100000).text("state", c.state).amount("state_tax", 100).text("locality", c.locality).amount("local_tax", 40);
    ASSERT_EQ(fx.import_bytes(b.bytes()), 1);
    EXPECT_EQ(fx.get(L::state_withheld), c.state_tax) << c.state << " " << c.locality;
    EXPECT_EQ(fx.get(L::city_withheld), c.city_tax) << c.state << " " << c.locality;
    EXPECT_EQ(fx.get(L::yonkers_withheld), c.yonkers_tax) << c.state << " " << c.locality;
  }
}

TEST(FederalImport, Boxes414hAreReadByTheirDescriptions) {
  ImportFixture fx;
  fx.start_return(1);
  FederalBuilder b;
  b.form(fed::kW2).text("box_description1", "414-H").amount("box_amount1", 10000).text("box_description2", "  414h NYS").amount("box_amount2", 2000);
  b.form(fed::kW2).text("box_description1", "401(k)").amount("box_amount1", 50000).text("box_description2", "414(H)").amount("box_amount2", 300);
  ASSERT_EQ(fx.import_bytes(b.bytes()), 1);
  EXPECT_EQ(fx.get(L::ret_414h), 12300);
}

// Owner "3" splits an amount with the 50% rule: the taxpayer's half is
// rounded, the spouse gets the rest.
TEST(FederalImport, PensionsGoToTheirOwnersAndBothAreSplit) {
  ImportFixture fx;
  fx.start_return(1);
  FederalBuilder b;
  b.form(fed::kGovernmentPension).ch("owner", '3').amount("amount", 100001);
  b.form(fed::kGovernmentPension).ch("owner", '2').amount("amount", 50000);
  b.form(fed::kPrivatePension).ch("owner", '3').amount("amount", 300001);
  b.form(fed::kPrivatePension).ch("owner", '1').amount("amount", 100000);
  b.form(fed::kPensionRepaid).ch("owner", '1').amount("amount", 20000);
  b.form(fed::kBeneficiary).ch("owner", '2').amount("amount", 7000);
  ASSERT_EQ(fx.import_bytes(b.bytes()), 1);
  EXPECT_EQ(fx.get(L::gov_pensions), 150001);
  import::ImportVars v;
  ASSERT_EQ(import::import_federal_file(fx.f, "C:\\FED.R94", &v), 1);
  EXPECT_EQ(v.government_pensions[0], 50001);
  EXPECT_EQ(v.government_pensions[1], 100000);
  EXPECT_EQ(v.private_pensions[0], 150001 + 100000 - 20000);
  EXPECT_EQ(v.private_pensions[1], 150000 + 7000);
  EXPECT_TRUE(v.beneficiary_form[1]);
  EXPECT_FALSE(v.beneficiary_form[0]);
}

TEST(FederalImport, TheCareCreditOfForm2441WinsOverTheMainForms) {
  ImportFixture fx;
  fx.start_return(1);
  FederalBuilder b;
  b.form(fed::k1040).amount("child_care_credit", 48000);
  b.form(fed::k2441).count("qualifying_persons", 2).amount("credit", 52000);
  ASSERT_EQ(fx.import_bytes(b.bytes()), 1);
  EXPECT_EQ(fx.get(L::fed_care_credit), 52000);
  EXPECT_EQ(fx.get(L::care_persons), 2);
}

TEST(FederalImport, WholeDollarReturnsGetRoundedAmounts) {
  ImportFixture fx;
  fx.options.whole_dollar = 'Y';
  fx.start_return(1);
  FederalBuilder b;
  b.form(fed::k1040).amount("wages", 5200050).amount("taxable_interest", 120049);
  ASSERT_EQ(fx.import_bytes(b.bytes()), 1);
  EXPECT_EQ(fx.get(L::wages), 5200100);
  EXPECT_EQ(fx.get(L::interest), 120000);
}

TEST(FederalImport, ALossOnTheEarnedIncomeFormIsMarkedAsALoss) {
  ImportFixture fx;
  fx.start_return(1);
  FederalBuilder b;
  b.form(fed::kScheduleC).ch("owner", '1').text("business_name", "SMITH PLUMBING").amount("net_profit", -150000);
  b.form(fed::kEICWorksheet).amount("wages", 900000).amount("se_earnings", -150000);
  ASSERT_EQ(fx.import_bytes(b.bytes()), 1);
  EXPECT_EQ(fx.support(E::kForm, E::se_earnings), 150000);
  EXPECT_EQ(fx.support(E::kForm, E::loss), 'X');
  EXPECT_EQ(fx.support(E::kForm, E::profit), ' ');
  EXPECT_EQ(fx.support_text(E::kForm, E::business), "SMITH PLUMBING");
}

}  // namespace
}  // namespace ny94::test

namespace ny94::test {
namespace {

// Without the worksheet's line 4 the business schedules' net profit stands
// in for the self-employment earnings; two schedules cannot both be named.
TEST(FederalImport, SeveralBusinessSchedulesOnTheEarnedIncomeForm) {
  namespace E = fields::IT215;
  ImportFixture fx;
  fx.start_return(1);
  FederalBuilder b;
  b.form(import::fed::kScheduleC).ch("owner", '1').text("business_name", "SMITH PLUMBING").amount("net_profit", 400000);
  b.form(import::fed::kScheduleF).ch("owner", '2').text("business_name", "APPLES").amount("net_profit", -100000);
  b.form(import::fed::kEICWorksheet).amount("wages", 900000);
  ASSERT_EQ(fx.import_bytes(b.bytes()), 1);
  EXPECT_EQ(fx.support_text(E::kForm, E::business), "SEVERAL");
  EXPECT_EQ(fx.support(E::kForm, E::se_earnings), 300000);
  EXPECT_EQ(fx.support(E::kForm, E::profit), 'X');
  EXPECT_EQ(fx.support(E::kForm, E::loss), ' ');
}

}  // namespace
}  // namespace ny94::test
