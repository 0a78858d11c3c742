// The amended resident return: both columns totalled from what is entered,
// the net changes, the refund or amount owed of the corrected return, and
// the fills from the IT-201 and the short return in memory.  Expected
// figures are worked out by hand in the comments.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "base/text_trim.h"
#include "model/activate.h"
#include "model/copies.h"
#include "recalc/amended_return.h"
#include "recalc/compute_form.h"
#include "recalc/recalc.h"
#include "resident_fixture.h"
#include "support/amounts.h"

namespace ny94::test {
namespace {

namespace X = fields::IT201X;
namespace L = fields::IT201;
namespace S = fields::IT200;

class AmendedReturn : public ResidentFixture, public ::testing::Test {
 protected:
  void start(int main_form) {
    start_return(main_form);
    amended = model::create_copy_from_xref(f, X::kForm);
    ASSERT_GT(amended, 0);
  }
  uint8_t* w(int form = X::kForm) {
    model::activate_form_record(s, form);
    return s.records.work.data();
  }
  int32_t xget(fields::Field field) { return recalc::get(w(), field); }
  void xput(fields::Field field, int32_t v) { recalc::put(w(), field, v); }
  std::string xtext(fields::Field field) { return base::trimmed_right(recalc::text(w(), field)); }
  void compute() { recalc::compute_amended_return(f); }

  struct Value {
    fields::Field field;
    int32_t value;
  };
  void enter(std::initializer_list<Value> values) {
    for (const Value& v : values) xput(v.field, v.value);
  }
  void expect(std::initializer_list<Value> values) {
    for (const Value& v : values) EXPECT_EQ(xget(v.field), v.value) << "field " << v.field.index;
  }
  void main_values(std::initializer_list<Value> values) {
    for (const Value& v : values) put(v.field, v.value);
  }

  // Column A: 40,000 + 500 = 40,500; - 6,000 = 34,500; - 2 x 1,000 = 32,500;
  // tax 2,000 - 100 = 1,900; - 0; - 50 = 1,850; + 20 = 1,870; City 800 - 30
  // = 770; total 1,870 + 770 + 5 + 10 = 2,655.
  // Column C: 42,000 - 1,500 = 40,500; - 7,000 = 33,500; - 1,000 = 32,500;
  // care credit 2,500 over the 2,200 tax: lines 10, 12, 14 are 0; + 20 = 20;
  // City credits 1,000 over 900: 0; total 20 + 0 + 5 (line 25 as in A) + 40
  // + 25 + 15 + 10 + 35 = 150.
  void enter_two_columns() {
    enter({{X::a_fedagi, dollars(40000)}, {X::a_mods, dollars(500)},       {X::a_deduction, dollars(6000)},
             {X::a_dependents, 2},          {X::a_state_tax, dollars(2000)}, {X::a_care_credit, dollars(100)},
             {X::a_other_credits, dollars(50)}, {X::a_other_taxes, dollars(20)}, {X::a_city_tax, dollars(800)},
             {X::a_city_credits, dollars(30)}, {X::a_other_city_taxes, dollars(10)}, {X::a_contributions, dollars(5)},
             {X::a_state_withheld, dollars(2400)}, {X::a_city_withheld, dollars(700)}, {X::a_estimated, dollars(100)}});
    enter({{X::c_fedagi, dollars(42000)},        {X::c_mods, dollars(-1500)},        {X::c_deduction, dollars(7000)},
             {X::c_dependents, 1},                 {X::c_state_tax, dollars(2200)},    {X::c_care_credit, dollars(2500)},
             {X::c_household_credit, dollars(75)}, {X::c_other_taxes, dollars(20)},    {X::c_city_tax, dollars(900)},
             {X::c_city_credits, dollars(1000)},   {X::c_nyc_earnings_tax, dollars(40)}, {X::c_other_city_taxes, dollars(10)},
             {X::c_yonkers_surcharge, dollars(15)}, {X::c_yonkers_earnings_tax, dollars(25)},
             {X::c_yonkers_partyear, dollars(35)}, {X::c_contributions, dollars(99)},   {X::c_eic, dollars(50)},
             {X::c_rpt_credit, dollars(60)},       {X::c_state_withheld, dollars(2400)}, {X::c_city_withheld, dollars(700)},
             {X::c_yonkers_withheld, dollars(10)}, {X::c_estimated, dollars(100)}});
  }

  int amended = 0;
};

TEST_F(AmendedReturn, BothColumnsTotalledAndEveryNetChangeIsCMinusA) {
  start(L::kForm);
  enter_two_columns();
  compute();

  expect({{X::a_nyagi, dollars(40500)},       {X::a_balance, dollars(34500)},      {X::a_taxable, dollars(32500)},
          {X::a_less_care, dollars(1900)},    {X::a_less_household, dollars(1900)}, {X::a_less_credits, dollars(1850)},
          {X::a_net_state_tax, dollars(1870)}, {X::a_net_city_tax, dollars(770)},  {X::a_total_tax, dollars(2655)}});
  expect({{X::c_nyagi, dollars(40500)}, {X::c_balance, dollars(33500)},  {X::c_taxable, dollars(32500)},
          {X::c_less_care, 0},          {X::c_less_household, 0},        {X::c_less_credits, 0},
          {X::c_net_state_tax, dollars(20)}, {X::c_net_city_tax, 0},     {X::c_contributions, dollars(5)},
          {X::c_total_tax, dollars(150)}});
  // B = C - A, negative where the correct amount is smaller, never floored.
  expect({{X::b_fedagi, dollars(2000)},        {X::b_mods, dollars(-2000)},          {X::b_nyagi, 0},
          {X::b_deduction, dollars(1000)},     {X::b_balance, dollars(-1000)},       {X::b_dependents, -1},
          {X::b_taxable, 0},                   {X::b_state_tax, dollars(200)},       {X::b_care_credit, dollars(2400)},
          {X::b_less_care, dollars(-1900)},    {X::b_household_credit, dollars(75)}, {X::b_less_household, dollars(-1900)},
          {X::b_other_credits, dollars(-50)},  {X::b_less_credits, dollars(-1850)},  {X::b_other_taxes, 0},
          {X::b_net_state_tax, dollars(-1850)}, {X::b_city_tax, dollars(100)},       {X::b_city_credits, dollars(970)},
          {X::b_net_city_tax, dollars(-770)},  {X::b_nyc_earnings_tax, dollars(40)}, {X::b_other_city_taxes, 0},
          {X::b_yonkers_surcharge, dollars(15)}, {X::b_yonkers_earnings_tax, dollars(25)},
          {X::b_yonkers_partyear, dollars(35)}, {X::b_total_tax, dollars(-2505)},   {X::b_eic, dollars(50)},
          {X::b_rpt_credit, dollars(60)},      {X::b_state_withheld, 0},             {X::b_city_withheld, 0},
          {X::b_yonkers_withheld, dollars(10)}, {X::b_estimated, 0}});
}

// The correct payments are 50 + 60 + 2,400 + 700 + 10 + 100 = 3,320
// against a correct total tax of 150.
struct ResultCase {
  const char* name;
  int32_t paid_original, refund_original;
  int32_t total_payments, net_payments, overpayment, amount_owed;
};
const ResultCase kResults[] = {
    // 3,320 + 155 = 3,475; 3,475 - 150 = 3,325 overpaid
    {"overpaid", dollars(155), 0, dollars(3475), dollars(3475), dollars(3325), 0},
    // refund of 4,000 already received: 3,320 - 4,000 = -680; owed 150 + 680
    {"first_refund_above_payments", 0, dollars(4000), dollars(3320), dollars(-680), 0, dollars(830)},
    // 3,320 - 3,170 = 150, the tax: neither overpaid nor owed
    {"settled", 0, dollars(3170), dollars(3320), dollars(150), 0, 0},
};

TEST_F(AmendedReturn, RefundOrAmountOwedOfTheCorrectedReturn) {
  start(L::kForm);
  enter_two_columns();
  for (const ResultCase& r : kResults) {
    SCOPED_TRACE(r.name);
    enter({{X::paid_original, r.paid_original}, {X::refund_original, r.refund_original}});
    compute();
    expect({{X::total_payments, r.total_payments},
            {X::net_payments, r.net_payments},
            {X::overpayment, r.overpayment},
            {X::amount_owed, r.amount_owed}});
  }
}

TEST_F(AmendedReturn, SummaryOfChangesAndCreditCarryover) {
  start(L::kForm);
  enter({{X::chg_amount1, dollars(10)}, {X::chg_amount2, dollars(20)}, {X::chg_amount3, dollars(30)},
         {X::chg_amount4, dollars(40)}, {X::chg_amount5, dollars(-50)}, {X::itc_available, dollars(500)},
         {X::itc_used, dollars(200)}, {X::itc_carry_1993, dollars(100)}, {X::itc_carry_earlier, dollars(50)}});
  compute();
  // 10 + 20 + 30 + 40 - 50 = 50; 500 - 200 = 300; 300 + 100 + 50 = 450
  expect({{X::chg_total, dollars(50)}, {X::itc_unused, dollars(300)}, {X::itc_carryover, dollars(450)}});
}

TEST_F(AmendedReturn, ColumnAAndTheHeaderFilledFromTheIt201) {
  start(L::kForm);
  put_text(L::yname, "ANN");
  put_text(L::lname, "SMITH");
  put_text(L::yssn, "123-45-6789");
  put_text(L::sname, "BOB");
  put_text(L::slname, "JONES");
  put_text(L::sssn, "987-65-4321");
  put_text(L::addr, "1 MAIN ST");
  put_text(L::city, "ALBANY");
  put_text(L::state, "NY");
  put_text(L::zip, "12201");
  main_values({{L::status, '2'},
               {L::dependent, 'N'},
               {L::itemize, 'Y'},
               {L::household, 3},
               {L::fed_agi, dollars(50000)},
               {L::ret_414h, dollars(100)},
               {L::bond_interest, dollars(200)},
               {L::othadd, dollars(300)},
               {L::subtractions, dollars(1000)},
               {L::deduction, dollars(7500)},
               {L::standard_box, ' '},
               {L::itemized_box, 'X'},
               {L::dependents, 2},
               {L::state_tax, dollars(2500)},
               {L::care_credit, dollars(40)},
               {L::household_credit, dollars(45)},
               {L::other_credits, dollars(30)},
               {L::other_taxes, dollars(20)},
               {L::city_tax, dollars(1000)},
               {L::city_credits, dollars(15)},
               {L::city_earnings_tax, dollars(60)},
               {L::other_city_taxes, dollars(12)},
               {L::yonkers_surcharge, dollars(70)},
               {L::yonkers_earnings_tax, dollars(80)},
               {L::yonkers_partyear, dollars(90)},
               {L::gifts, dollars(7)},
               {L::eic, dollars(11)},
               {L::property_credit, dollars(22)},
               {L::state_withheld, dollars(3000)},
               {L::city_withheld, dollars(900)},
               {L::yonkers_withheld, dollars(33)},
               {L::estimated_payments, dollars(200)},
               {L::amount_owed, dollars(77)},
               {L::refund, dollars(5)}});
  ASSERT_GT(model::create_copy_from_xref(f, fields::IT214::kForm), 0);
  recalc::put(w(fields::IT214::kForm), fields::IT214::age_65, 'X');
  enter({{X::fill_reported, 'X'}, {X::fill_header, 'X'}, {X::c_fedagi, dollars(1234)}});

  compute();

  expect({{X::fill_reported, ' '}, {X::fill_header, ' '}});
  EXPECT_EQ(xtext(X::yname), "ANN");
  EXPECT_EQ(xtext(X::lname), "SMITH");
  EXPECT_EQ(xtext(X::yssn), "123-45-6789");
  EXPECT_EQ(xtext(X::sname), "BOB");
  EXPECT_EQ(xtext(X::slname), "JONES");
  EXPECT_EQ(xtext(X::sssn), "987-65-4321");
  EXPECT_EQ(xtext(X::addr), "1 MAIN ST");
  EXPECT_EQ(xtext(X::city), "ALBANY");
  EXPECT_EQ(xtext(X::state), "NY");
  EXPECT_EQ(xtext(X::zip), "12201");
  expect({{X::status, '2'}, {X::dependent, 'N'}, {X::itemize, 'Y'}, {X::household, 3}});

  // Modifications 100 + 200 + 300 - 1,000 = -400.
  expect({{X::a_fedagi, dollars(50000)},          {X::a_mods, dollars(-400)},           {X::std_box, ' '},
          {X::itm_box, 'X'},                      {X::a_deduction, dollars(7500)},      {X::a_dependents, 2},
          {X::a_state_tax, dollars(2500)},        {X::a_care_credit, dollars(40)},      {X::a_household_credit, dollars(45)},
          {X::a_other_credits, dollars(30)},      {X::a_other_taxes, dollars(20)},      {X::a_city_tax, dollars(1000)},
          {X::a_city_credits, dollars(15)},       {X::a_nyc_earnings_tax, dollars(60)}, {X::a_other_city_taxes, dollars(12)},
          {X::a_yonkers_surcharge, dollars(70)},  {X::a_yonkers_earnings_tax, dollars(80)},
          {X::a_yonkers_partyear, dollars(90)},   {X::a_contributions, dollars(7)},     {X::a_eic, dollars(11)},
          {X::rpt_age65, 'X'},                    {X::a_rpt_credit, dollars(22)},       {X::a_state_withheld, dollars(3000)},
          {X::a_city_withheld, dollars(900)},     {X::a_yonkers_withheld, dollars(33)}, {X::a_estimated, dollars(200)},
          {X::paid_original, dollars(77)},        {X::refund_original, dollars(5)}});
  // 50,000 - 400 = 49,600; - 7,500 = 42,100; - 2,000 = 40,100.  Column C
  // keeps what was typed.
  expect({{X::a_nyagi, dollars(49600)}, {X::a_balance, dollars(42100)}, {X::a_taxable, dollars(40100)},
          {X::c_fedagi, dollars(1234)}, {X::b_fedagi, dollars(1234 - 50000)}});
}

TEST_F(AmendedReturn, ColumnCFilledFromTheShortReturnLeavesItsMissingLinesAsEntered) {
  start(S::kForm);
  main_values({{S::fed_agi, dollars(20000)},
               {S::bond_interest, dollars(100)},
               {S::othadd, dollars(200)},
               {S::othsub, dollars(50)},
               {S::sub_refunds, dollars(25)},
               {S::standard_deduction, dollars(6000)},
               {S::dependents, 1},
               {S::state_tax, dollars(700)},
               {S::care_credit, dollars(20)},
               {S::household_credit, dollars(35)},
               {S::city_tax, dollars(300)},
               {S::city_household_credit, dollars(10)},
               {S::city_earnings_tax, dollars(40)},
               {S::yonkers_surcharge, dollars(45)},
               {S::yonkers_earnings_tax, dollars(50)},
               {S::gifts, dollars(3)},
               {S::eic, dollars(5)},
               {S::property_credit, dollars(6)},
               {S::state_withheld, dollars(800)},
               {S::city_withheld, dollars(250)},
               {S::yonkers_withheld, dollars(9)},
               {S::amount_owed, dollars(61)},
               {S::refund, dollars(62)}});
  enter({{X::fill_correct, 'X'},
         {X::itm_box, 'X'},
         {X::a_fedagi, dollars(100)},
         {X::c_other_credits, dollars(33)},
         {X::c_other_taxes, dollars(44)},
         {X::c_other_city_taxes, dollars(55)},
         {X::c_yonkers_partyear, dollars(66)},
         {X::c_estimated, dollars(77)},
         {X::paid_original, dollars(5)}});

  compute();

  // Modifications 100 + 200 - 50 - 25 = 225; the standard deduction box.
  expect({{X::fill_correct, ' '},
          {X::c_fedagi, dollars(20000)},
          {X::c_mods, dollars(225)},
          {X::std_box, 'X'},
          {X::itm_box, ' '},
          {X::c_deduction, dollars(6000)},
          {X::c_dependents, 1},
          {X::c_state_tax, dollars(700)},
          {X::c_care_credit, dollars(20)},
          {X::c_household_credit, dollars(35)},
          {X::c_other_credits, dollars(33)},
          {X::c_other_taxes, dollars(44)},
          {X::c_city_tax, dollars(300)},
          {X::c_city_credits, dollars(10)},
          {X::c_nyc_earnings_tax, dollars(40)},
          {X::c_other_city_taxes, dollars(55)},
          {X::c_yonkers_surcharge, dollars(45)},
          {X::c_yonkers_earnings_tax, dollars(50)},
          {X::c_yonkers_partyear, dollars(66)},
          {X::c_eic, dollars(5)},
          {X::c_rpt_credit, dollars(6)},
          {X::c_state_withheld, dollars(800)},
          {X::c_city_withheld, dollars(250)},
          {X::c_yonkers_withheld, dollars(9)},
          {X::c_estimated, dollars(77)}});
  // Column A and what the first return settled are not touched.
  expect({{X::a_fedagi, dollars(100)}, {X::paid_original, dollars(5)}, {X::refund_original, 0}});
  // 20,225 - 6,000 - 1,000 = 13,225; 700 - 20 = 680; - 35 = 645; - 33 =
  // 612; + 44 = 656; City 300 - 10 = 290; line 25 is column A's 0; total
  // 656 + 290 + 0 + 40 + 50 + 45 + 55 + 66 = 1,202.  Payments 5 + 6 + 800 +
  // 250 + 9 + 77 + 5 = 1,152: 50 owed.
  expect({{X::c_nyagi, dollars(20225)},
          {X::c_taxable, dollars(13225)},
          {X::c_net_state_tax, dollars(656)},
          {X::c_contributions, 0},
          {X::c_total_tax, dollars(1202)},
          {X::total_payments, dollars(1152)},
          {X::amount_owed, dollars(50)},
          {X::overpayment, 0}});
}

// Column C from the IT-201: its deduction boxes and its estimated payments
// (598) come along; what the first return settled (602, 610) does not.
TEST_F(AmendedReturn, ColumnCFilledFromTheIt201TakesTheBoxesAndEstimatedPayments) {
  start(L::kForm);
  main_values({{L::fed_agi, dollars(30000)},
               {L::deduction, dollars(6000)},
               {L::standard_box, 'X'},
               {L::itemized_box, ' '},
               {L::other_city_taxes, dollars(12)},
               {L::estimated_payments, dollars(400)},
               {L::amount_owed, dollars(9)},
               {L::refund, dollars(8)}});
  enter({{X::fill_correct, 'X'}, {X::itm_box, 'X'}, {X::a_estimated, dollars(150)}});

  compute();

  // 400 - 150 = 250 more estimated payments on the corrected return.
  expect({{X::fill_correct, ' '},
          {X::c_fedagi, dollars(30000)},
          {X::c_deduction, dollars(6000)},
          {X::std_box, 'X'},
          {X::itm_box, ' '},
          {X::c_other_city_taxes, dollars(12)},
          {X::c_estimated, dollars(400)},
          {X::a_estimated, dollars(150)},
          {X::b_estimated, dollars(250)},
          {X::paid_original, 0},
          {X::refund_original, 0}});
}

TEST_F(AmendedReturn, ALineCarryingAStatementKeepsItsTotalWhenTheColumnIsFilled) {
  start(L::kForm);
  ASSERT_GT(model::attach_copy(f, fields::STMT::kForm, amended, X::c_mods.index), 0);
  main_values({{L::fed_agi, dollars(1000)}, {L::othadd, dollars(500)}});
  enter({{X::fill_correct, 'X'}, {X::c_mods, dollars(123)}});
  compute();
  expect({{X::c_fedagi, dollars(1000)}, {X::c_mods, dollars(123)}, {X::c_nyagi, dollars(1123)}});
}

// A single filer with 30,000 of wages on either resident return: standard
// deduction 6,000, taxable 24,000, tax 665 + 11,025 x .07875 = 1,533 on the
// 24,025 midpoint, no household credit at that income, nothing paid: 1,533
// owed.  The return is computed once, then column A is asked for.
class AmendedReturnRecalcAll : public AmendedReturn, public ::testing::WithParamInterface<int> {};

TEST_P(AmendedReturnRecalcAll, ColumnAFromTheComputedReturn) {
  start(GetParam());
  put(L::status, '1');
  put(L::wages, dollars(30000));
  recalc::recalc_all(f);
  ASSERT_EQ(get(L::total_tax), dollars(1533));
  xput(X::fill_reported, 'X');

  recalc::recalc_all(f);

  expect({{X::fill_reported, ' '},
          {X::a_fedagi, dollars(30000)},
          {X::a_deduction, dollars(6000)},
          {X::std_box, 'X'},
          {X::a_taxable, dollars(24000)},
          {X::a_state_tax, dollars(1533)},
          {X::a_total_tax, dollars(1533)},
          {X::paid_original, dollars(1533)},
          {X::refund_original, 0},
          {X::b_total_tax, dollars(-1533)}});
  // Column C is still empty: the 1,533 paid with the first return is all
  // overpaid on a corrected tax of 0.
  expect({{X::total_payments, dollars(1533)}, {X::overpayment, dollars(1533)}, {X::amount_owed, 0}});
}

INSTANTIATE_TEST_SUITE_P(AmendedReturnMainForms, AmendedReturnRecalcAll, ::testing::Values(L::kForm, S::kForm),
                         [](const ::testing::TestParamInfo<int>& i) {
                           return std::string(i.param == L::kForm ? "it201" : "short_return");
                         });

}  // namespace
}  // namespace ny94::test
