#include <gtest/gtest.h>

#include "import_fixture.h"

namespace ny94::test {
namespace {

namespace fed = import::fed;

TEST(FederalImport, ShortResidentReturnTakesItsOwnLines) {
  namespace S = fields::IT200;
  ImportFixture fx;
  fx.start_return(2);
  FederalBuilder b;
  b.form(fed::k1040A)
      .text("address", "4 OAK LANE")
      .count("children_at_home", 2)
      .count("children_away", 1)
      .count("other_dependents", 1)
      .amount("wages", 2100000)
      .amount("taxable_interest", 30000)
      .amount("dividends", 12000)
      .amount("unemployment", 150000)
      .amount("ira_deduction", 100000)
      .amount("spouse_ira_deduction", 50000)
      .amount("child_care_credit", 24000);
  b.form(fed::kW2).text("state", "NY").amount("state_tax", 80000).text("box_description1", "414(h)").amount("box_amount1", 60000);
  ASSERT_EQ(fx.import_bytes(b.bytes()), 1);
  EXPECT_EQ(fx.main_text(S::addr), "4 OAK LANE");
  EXPECT_EQ(fx.get(S::dependents), 4);
  EXPECT_EQ(fx.get(S::wages), 2100000);
  EXPECT_EQ(fx.get(S::interest), 30000);
  EXPECT_EQ(fx.get(S::dividends), 12000);
  EXPECT_EQ(fx.get(S::unemployment), 150000);
  EXPECT_EQ(fx.get(S::fedadj), 150000) << "both IRA deductions";
  EXPECT_EQ(fx.get(S::fed_care_credit), 24000);
  EXPECT_EQ(fx.get(S::state_withheld), 80000);
  EXPECT_EQ(fx.get(S::othadd), 60000);
  EXPECT_EQ(fx.main_text(S::othadddesc), "414(h) CONTRIBUTIONS");
}

TEST(FederalImport, A1040EZClearsTheHousehold) {
  namespace S = fields::IT200;
  ImportFixture fx;
  fx.start_return(2);
  fx.put(S::household, 4);
  fx.put(S::dependents, 2);
  FederalBuilder b;
  b.form(fed::k1040EZ).text("first_name", "LEE").text("last_name", "WONG").ch("filing_status", '1').amount("wages", 1800000).amount("taxable_interest", 4000);
  ASSERT_EQ(fx.import_bytes(b.bytes()), 1);
  EXPECT_EQ(fx.get(S::status), '1');
  EXPECT_EQ(fx.get(S::household), 0);
  EXPECT_EQ(fx.get(S::dependents), 0);
  EXPECT_EQ(fx.get(S::no_dependents), 'Y');
  EXPECT_EQ(fx.get(S::wages), 1800000);
  EXPECT_EQ(fx.main_text(S::member1_name), "LEE WONG");
  EXPECT_EQ(fx.main_text(S::member2_name), "") << "no spouse";
}

// The nonresident return takes the federal amounts into its federal column,
// the itemized deductions into their own lines and the dependents count into
// the count (not the exemption next to it).
TEST(FederalImport, NonresidentReturnFillsTheFederalColumn) {
  namespace N = fields::IT203;
  ImportFixture fx;
  fx.start_return(3);
  FederalBuilder b;
  b.form(fed::k1040).count("children_at_home", 2).count("other_dependents", 1).amount("wages", 6000000).amount("pensions_taxable", 500000).amount("adjustments", 100000);
  b.form(fed::kScheduleA).amount("medical", 10000).amount("income_taxes", 300000).amount("interest", 700000).amount("total", 1500000);
  b.form(fed::k2441).count("qualifying_persons", 1).amount("credit", 48000);
  b.form(fed::kW2).ch("owner", '1').amount("amount", 6000000).text("state", "NY").amount("state_amount", 4000000).amount("state_tax", 200000);
  b.form(fed::kW2).ch("owner", '1').text("state", "CT").amount("state_amount", 2000000).amount("state_tax", 90000);
  b.form(fed::kItemizedWorksheet).amount("itemized_before_limit", 1500000).amount("limitation", 40000);
  ASSERT_EQ(fx.import_bytes(b.bytes()), 1);
  EXPECT_EQ(fx.get(N::fed_wages), 6000000);
  EXPECT_EQ(fx.get(N::fed_pensions), 500000);
  EXPECT_EQ(fx.get(N::fed_adjustments), 100000);
  EXPECT_EQ(fx.get(N::nys_wages), 4000000) << "the New York statement only";
  EXPECT_EQ(fx.get(N::item_medical), 10000);
  EXPECT_EQ(fx.get(N::item_interest), 700000);
  EXPECT_EQ(fx.get(N::fed_itemized), 1500000);
  EXPECT_EQ(fx.get(N::dependents), 3);
  EXPECT_EQ(fx.get(N::care_persons), 1);
  EXPECT_EQ(fx.get(N::fed_care_credit), 48000);
  EXPECT_EQ(fx.get(N::state_withheld), 200000);
  // The limitation worksheet was created and got the income taxes too.
  namespace W = fields::ITEMLIM;
  ASSERT_EQ(fx.copies(W::kForm), 1);
  EXPECT_EQ(fx.support(W::kForm, W::itemized), 1500000);
  EXPECT_EQ(fx.support(W::kForm, W::limitation), 40000);
  EXPECT_EQ(fx.support(W::kForm, W::income_taxes), 300000);
}

}  // namespace
}  // namespace ny94::test
