// The real property tax credit (form 10): its two tables, the homeowner's
// and the renter's credit, the answers that rule it out, and the household
// table kept in step with the main return.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "credits_fixture.h"
#include "recalc/compute_form.h"
#include "recalc/it201.h"
#include "recalc/property_tax.h"

namespace ny94::test {
namespace {

namespace P = fields::IT214;
namespace L = fields::IT201;

TEST(PropertyTaxCreditTables, PercentageByHouseholdGrossIncome) {
  struct Case {
    int32_t income, rate;
  };
  for (const Case tc : {Case{1, 350}, Case{300099, 350}, Case{300100, 400}, Case{500100, 450}, Case{900099, 500},
                       Case{1100000, 550}, Case{1400100, 650}, Case{1800000, 650}, Case{1800099, 650},
                       Case{1800100, 0}}) {
    EXPECT_EQ(recalc::property_tax_percentage(tc.income), tc.rate) << tc.income;
  }
}

TEST(PropertyTaxCreditTables, MaximumFallsWithEachFullThousand) {
  struct Case {
    int32_t income;
    char box;
    int32_t maximum;
  };
  // n = (income - 1 cent) / 1,000 in whole numbers
  const Case cases[] = {
      {500000, 'X', 30700},   // n = 4: 375 - 68
      {500000, ' ', 6700},    // 75 - 8
      {100000, 'X', 37500},   // exactly 1,000: n = 0
      {100001, 'X', 35800},   // n = 1
      {1800000, ' ', 4100},   // n = 17: 75 - 34
      {0, 'X', 37500},        // no income: n = 0
      {-50000, ' ', 7500},    // a loss: n from the income itself, 0
  };
  for (const Case& tc : cases) {
    EXPECT_EQ(recalc::property_tax_maximum(tc.income, tc.box), tc.maximum) << tc.income << " " << tc.box;
  }
}

class PropertyTaxCredit : public CreditsFixture, public ::testing::Test {
 protected:
  void SetUp() override {
    options.whole_dollar = 'N';
    start_return(1);
    credit_copy = attach(P::kForm);
  }
  void compute() { recalc::compute_property_tax_credit(f); }
  int32_t at(fields::Field field) { return line(P::kForm, field); }
  void set(fields::Field field, int32_t v) { set_line(P::kForm, field, v); }
  int credit_copy = 0;
};

struct HomeownerCase {
  const char* name;
  int32_t income, taxes;
  char age_65, coop;
  int32_t rate, income_part, credit_part, maximum, credit;
};

TEST_F(PropertyTaxCredit, HomeownerCreditFromTaxesAboveAShareOfIncome) {
  const HomeownerCase cases[] = {
      // 10,000: 5.5% = 550; 1,000 - 550 = 450 at 50% = 225; max 75 - 9 x 2 = 57
      {"under_65", dollars(10000), dollars(1000), ' ', 0, 550, dollars(550), 22500, dollars(57), dollars(57)},
      // the larger table: 375 - 9 x 17 = 222
      {"over_65", dollars(10000), dollars(1000), 'X', 0, 550, dollars(550), 22500, dollars(222), dollars(222)},
      // a cooperative's taxes at 25%: 112.50
      {"coop", dollars(10000), dollars(1000), 'X', 1, 550, dollars(550), 11250, dollars(222), 11250},
      // 18,000 is the last income computed: 6.5% = 1,170; 2,000 - 1,170 = 830,
      // half 415, max 375 - 17 x 17 = 86
      {"at_limit", dollars(18000), dollars(2000), 'X', 0, 650, dollars(1170), 41500, dollars(86), dollars(86)},
      // 3,000.99 still uses 3.5%: 105.03; (1,000 - 105.03) / 2 = 447.485 -> 447.49;
      // max 375 - 3 x 17 = 324
      {"lowest_rate", 300099, dollars(1000), 'X', 0, 350, 10503, 44749, dollars(324), dollars(324)},
      // 3,001.00 uses 4%: 120.04; 879.96 / 2 = 439.98; max 375 - 3 x 17
      {"next_rate", 300100, dollars(1000), 'X', 0, 400, 12004, 43998, dollars(324), dollars(324)},
  };
  for (const HomeownerCase& tc : cases) {
    SCOPED_TRACE(tc.name);
    put(L::fed_agi, tc.income);
    set(P::age_65, tc.age_65);
    set(P::property_tax, tc.coop ? 0 : tc.taxes);
    set(P::coop_tax, tc.coop ? tc.taxes : 0);
    compute();
    EXPECT_EQ(at(P::total_tax), tc.taxes);
    EXPECT_EQ(at(P::rate_25), tc.coop ? 'X' : ' ');
    EXPECT_EQ(at(P::rate_50), tc.coop ? ' ' : 'X');
    EXPECT_EQ(at(P::hgi), tc.income);
    EXPECT_EQ(at(P::taxes_rent), tc.taxes);
    EXPECT_EQ(at(P::hgi_pct), tc.rate);
    EXPECT_EQ(at(P::hgi_part), tc.income_part);
    EXPECT_EQ(at(P::credit_part), tc.credit_part);
    EXPECT_EQ(at(P::max_credit), tc.maximum);
    EXPECT_EQ(at(P::credit), tc.credit);
  }
}

TEST_F(PropertyTaxCredit, NoCreditAboveEighteenThousand) {
  put(L::fed_agi, 1800001);
  set(P::property_tax, dollars(2000));
  set(P::credit, dollars(50));  // from an earlier computation
  compute();
  EXPECT_EQ(at(P::hgi), 1800001);
  EXPECT_EQ(at(P::taxes_rent), dollars(2000));
  for (const fields::Field l : {P::hgi_pct, P::hgi_part, P::excess_tax, P::credit_part, P::max_credit, P::lesser,
                                P::credit}) {
    EXPECT_EQ(at(l), 0) << l.index;
  }
}

TEST_F(PropertyTaxCredit, HouseholdGrossIncomeFromTheReturnAndTheOtherIncome) {
  // IT-201: 532 and the additions 536 + 540 + 578; the short return: 440
  // and 444 + 448.  Then five amounts of other household income.
  put(L::fed_agi, dollars(5000));
  put(L::bond_interest, dollars(100));
  put(L::ret_414h, dollars(200));
  put(L::othadd, dollars(300));
  const fields::Field others[] = {P::socsec, P::pensions, P::assistance, P::others_income, P::other_income};
  for (const fields::Field o : others) set(o, dollars(10));
  compute();
  EXPECT_EQ(at(P::fed_agi), dollars(5000));
  EXPECT_EQ(at(P::ny_additions), dollars(600));
  EXPECT_EQ(at(P::hgi), dollars(5650));
  EXPECT_EQ(at(P::hgi_copy), dollars(5650));

  // Overridden, the two lines from the return keep the preparer's figures.
  set(P::fed_agi, dollars(1000));
  set(P::ny_additions, dollars(1));
  override_line(P::kForm, P::fed_agi);
  override_line(P::kForm, P::ny_additions);
  compute();
  EXPECT_EQ(at(P::hgi), dollars(1051));

  start_return(2);
  attach(P::kForm);
  namespace S = fields::IT200;
  put(S::fed_agi, dollars(4000));
  put(S::bond_interest, dollars(40));
  put(S::othadd, dollars(4));
  compute();
  EXPECT_EQ(at(P::fed_agi), dollars(4000));
  EXPECT_EQ(at(P::ny_additions), dollars(44));
}

TEST_F(PropertyTaxCredit, RentTakenAsTaxUpToThirteenHundredFiftyDollars) {
  struct Case {
    const char* name;
    int32_t rent, share;
    int32_t share_used, rent_tax;
  };
  const Case cases[] = {
      // 25% of 5,400 is exactly 1,350: it stands
      {"at_limit", dollars(5400), 0, 0, dollars(1350)},
      // 25% of 5,400.04 is 1,350.01: no rent counts
      {"over_limit", 540004, 0, 0, 0},
      // a share of 60% is cut to 50%: 10,800 - 5,400 = 5,400 -> 1,350
      {"share_capped", dollars(10800), 6000, 5000, dollars(1350)},
      // 20% of 4,000 = 800 off: 3,200 -> 800
      {"share", dollars(4000), 2000, 2000, dollars(800)},
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.name);
    put(L::fed_agi, dollars(10000));
    set(P::rent_paid, tc.rent);
    set(P::rent_pct, tc.share);
    compute();
    EXPECT_EQ(at(P::rent_pct), tc.share_used);
    EXPECT_EQ(at(P::rent_tax), tc.rent_tax);
    EXPECT_EQ(at(P::taxes_rent), tc.rent_tax);
  }
}

TEST_F(PropertyTaxCredit, AnswersThatRuleTheCreditOut) {
  struct Case {
    const char* name;
    fields::Field box;  // marked 'X'; a dependent of another is the main return's answer
    char dependent;
    char dependent_yes, dependent_no;
  };
  const Case cases[] = {
      {"not_resident", P::resident_no, 'N', ' ', 'X'},
      {"not_six_months", P::occupied_no, 'N', ' ', 'X'},
      {"exempt", P::exempt_yes, 'N', ' ', 'X'},
      {"dependent", P::homeowner, 'Y', 'X', ' '},
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.name);
    start_return(1);
    attach(P::kForm);
    put(L::dependent, tc.dependent);
    put(L::fed_agi, dollars(10000));
    set(P::property_tax, dollars(1000));
    set(tc.box, 'X');
    set(P::taxes_rent, dollars(5));
    set(P::credit, dollars(5));
    compute();
    EXPECT_EQ(at(P::dependent_yes), tc.dependent_yes);
    EXPECT_EQ(at(P::dependent_no), tc.dependent_no);
    EXPECT_EQ(at(P::taxes_rent), 0);
    EXPECT_EQ(at(P::max_credit), 0);
    EXPECT_EQ(at(P::credit), 0);
  }
}

TEST_F(PropertyTaxCredit, OverriddenCreditIsKeptOnlyWhenSmaller) {
  put(L::fed_agi, dollars(10000));
  set(P::property_tax, dollars(1000));  // computed credit 57, as above
  override_line(P::kForm, P::credit);
  for (const auto& [entered, kept] : {std::pair{dollars(40), dollars(40)}, std::pair{dollars(90), dollars(57)}}) {
    set(P::credit, entered);
    compute();
    EXPECT_EQ(at(P::credit), kept) << entered;
  }
}

TEST_F(PropertyTaxCredit, CreditGoesToTheMainReturn) {
  put(L::status, '1');
  put(L::wages, dollars(10000));
  set(P::property_tax, dollars(1000));  // 57, as above
  recalc::compute_it201(f);
  EXPECT_EQ(get(L::property_credit), dollars(57));
}

TEST_F(PropertyTaxCredit, HouseholdTableFollowsTheFormOnScreen) {
  const fields::Field main_names[] = {L::member1_name, L::member8_name};
  const fields::Field credit_names[] = {P::member_name1, P::member_name8};
  auto credit_text = [this](fields::Field field) {
    model::activate_form_record(s, P::kForm);
    return std::string(recalc::text(s.records.work.data(), field));
  };
  auto put_credit_text = [this](fields::Field field, const char* v) {
    model::activate_form_record(s, P::kForm);
    recalc::put_text(s.records.work.data(), field, v);
  };
  put_text(L::member1_name, "ANN");
  put_text(L::member8_ssn, "123-45-6789");
  put_text(L::member8_months, "12");

  // The main return on screen: it leads.
  f.shown_copy = 0;
  recalc::compute_it201(f);
  EXPECT_EQ(credit_text(P::member_name1).substr(0, 3), "ANN");
  EXPECT_EQ(credit_text(P::member_ssn8), "123-45-6789");
  EXPECT_EQ(credit_text(P::member_code8), "12");

  // The credit on screen, computed the first time (its dependent boxes
  // still blank): the main return's rows come over.
  put_text(L::member8_name, "BOB");
  f.shown_copy = credit_copy;
  set(P::dependent_yes, ' ');
  set(P::dependent_no, ' ');
  compute();
  EXPECT_EQ(credit_text(credit_names[1]).substr(0, 3), "BOB");

  // From then on the rows typed on the credit go to the main return.
  put_credit_text(credit_names[0], "CAROL");
  put_credit_text(P::member_ssn1, "987-65-4321");
  compute();
  EXPECT_EQ(std::string(text(main_names[0])).substr(0, 5), "CAROL");
  EXPECT_EQ(text(L::member1_ssn), "987-65-4321");

  // Another form on screen: nothing is copied.
  put_credit_text(credit_names[0], "DAVE");
  f.shown_copy = attach(fields::IT215::kForm);
  compute();
  EXPECT_EQ(std::string(text(main_names[0])).substr(0, 5), "CAROL");
}

}  // namespace
}  // namespace ny94::test
