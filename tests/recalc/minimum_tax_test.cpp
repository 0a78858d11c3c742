// The minimum income tax (form 14), computed on its own with the main
// return's lines and the attachment's slots set by the test.
#include <gtest/gtest.h>

#include <string>

#include "credits_fixture.h"
#include "recalc/compute_form.h"

namespace ny94::test {
namespace {

namespace T = fields::IT220;
namespace L = fields::IT201;

// Each test starts from form 1 with form 14 attached to it. Since compute() calls only the minimum
// tax computation, a test must first put every line of the return and every slot it depends on,
// and the figures come from those entries.
class MinimumTax : public CreditsFixture, public ::testing::Test {
 protected:
  void SetUp() override {
    // Cents are kept because some expected amounts are not whole dollars, such as 12,500 x 2.85% =
    // 356.25.
    options.whole_dollar = 'N';
    start_return(1);
    attach(T::kForm);
  }
  void compute() { recalc::compute_minimum_tax(f); }
};

// Amounts are in cents, so 35625 is 356.25. The two minimums are expected both on the form's lines
// and in the posting slots.
struct TaxCase {
  const char* name;
  char status;
  char city;
  int32_t preference, state_tax;
  int32_t state_minimum, city_minimum;
};

// All cases run on the same form, so each one writes all four inputs again; otherwise a value from
// the case before would carry over.
TEST_F(MinimumTax, SixPercentAndTwoPointEightyFivePercentAboveTheDeductionAndTheTax) {
  const TaxCase cases[] = {
      // 4,999 is below the 5,000 specific deduction
      {"below_deduction", '1', 'Y', dollars(4999), 0, 0, 0},
      // 15,000 - 5,000 = 10,000 with no regular tax: 600; not a City resident
      {"no_regular_tax", '1', 'N', dollars(15000), 0, dollars(600), 0},
      // the same for a City resident: 2.85% of 10,000
      {"city_resident", '1', 'Y', dollars(15000), 0, dollars(600), dollars(285)},
      // married filing separately: 2,500 deduction, 12,500 at 6% and 2.85%
      {"separate", '3', 'Y', dollars(15000), 0, dollars(750), 35625},
      // a regular tax of 3,000 leaves 7,000: 420 and 199.50
      {"regular_tax", '1', 'Y', dollars(15000), dollars(3000), dollars(420), 19950},
  };
  for (const TaxCase& tc : cases) {
    SCOPED_TRACE(tc.name);
    put(L::status, tc.status);
    put(L::city_resident, tc.city);
    put(L::state_tax, tc.state_tax);
    // This is the only preference the test enters, so the net preference must equal it. It stays
    // at the full 4,999 even in the first case, because the specific deduction is taken after that
    // line.
    set_line(T::kForm, T::b_realdep, tc.preference);
    compute();
    EXPECT_EQ(line(T::kForm, T::b_netpref), tc.preference);
    EXPECT_EQ(line(T::kForm, T::state_mintax), tc.state_minimum);
    EXPECT_EQ(line(T::kForm, T::city_mintax), tc.city_minimum);
    EXPECT_EQ(slot(posting::kStateMinimumTax), tc.state_minimum);
    EXPECT_EQ(slot(posting::kCityMinimumTax), tc.city_minimum);
  }
}

TEST_F(MinimumTax, RegularTaxIsTakenAfterEveryCredit) {
  // 1,000 lump-sum + 3,000 tax - five credits of 100 - care 200 - earned
  // income 300 - real property 400 = 2,600; 15,000 - 5,000 - 2,600 = 7,400,
  // less a 400 modification: 7,000 at 6% = 420.
  put(L::state_tax, dollars(3000));
  put(L::care_credit, dollars(200));
  put(L::eic, dollars(300));
  put(L::property_credit, dollars(400));
  set_slot(posting::kLumpSumTax, dollars(1000));
  for (const int position : posting::kAttachmentCredits) set_slot(position, dollars(100));
  set_line(T::kForm, T::b_realdep, dollars(15000));
  // The modification comes off after the regular tax, so after_tax still shows 7,400 and only
  // min_taxable drops to 7,000.
  set_line(T::kForm, T::nol_mod, dollars(400));
  compute();
  EXPECT_EQ(line(T::kForm, T::tax_less_credits), dollars(2600));
  EXPECT_EQ(line(T::kForm, T::after_tax), dollars(7400));
  EXPECT_EQ(line(T::kForm, T::min_taxable), dollars(7000));
  EXPECT_EQ(line(T::kForm, T::state_mintax), dollars(420));

  // Credits above the tax leave a tax of 0, not less.
  put(L::state_tax, 0);
  // The 1,400 of credits stays in place against no tax. Without the floor at 0, the negative tax
  // would raise the base to 10,000 + 1,400 - 400 = 11,000 and the minimum tax to 660.
  set_slot(posting::kLumpSumTax, 0);
  compute();
  EXPECT_EQ(line(T::kForm, T::tax_less_credits), 0);
  EXPECT_EQ(line(T::kForm, T::state_mintax), dollars(576));  // (10,000 - 400) x 6%
}

TEST_F(MinimumTax, FederalColumnOnlyWithTheNonresidentReturn) {
  // 1,000 + 200 + 300 + 400 + 500 = 2,400; + 600 = 3,000; reductions
  // 100 + 50 + 25 + 200 + 300 = 675; net 2,325.
  struct Column {
    // The first row holds the lines the test enters, the second the computed ones. All members
    // have one type and are filled by position, so a swapped pair in the lists below would still
    // compile.
    fields::Field realdep, leasedep, pollution, depletion, drilling, othpref, exempt, invest, modif;
    fields::Field subtotal, totpref, leaseback, pollback, reduct, netpref;
  };
  const Column a = {T::a_realdep, T::a_leasedep, T::a_pollution, T::a_depletion, T::a_drilling,
                    T::a_othpref, T::a_exempt,   T::a_invest,    T::a_modif,     T::a_subtotal,
                    T::a_totpref, T::a_leaseback, T::a_pollback, T::a_reduct,    T::a_netpref};
  const Column b = {T::b_realdep, T::b_leasedep, T::b_pollution, T::b_depletion, T::b_drilling,
                    T::b_othpref, T::b_exempt,   T::b_invest,    T::b_modif,     T::b_subtotal,
                    T::b_totpref, T::b_leaseback, T::b_pollback, T::b_reduct,    T::b_netpref};
  struct Case {
    int main_form;
    char with_it201, with_it203;
    int32_t federal_net;  // column A after the computation
    int32_t federal_typed;
  };
  // With form 1 the computation must also blank what was typed in column A: the 1,000 entered
  // there is expected back as 0. Column B gives the same figures under both returns.
  for (const Case tc : {Case{1, 'X', ' ', 0, 0}, Case{3, ' ', 'X', dollars(2325), dollars(1000)}}) {
    SCOPED_TRACE(tc.main_form);
    start_return(tc.main_form);
    attach(T::kForm);
    for (const Column* col : {&a, &b}) {
      const fields::Field typed[] = {col->realdep, col->leasedep, col->pollution, col->depletion, col->drilling,
                                     col->othpref, col->exempt, col->invest, col->modif};
      // Paired by index with the lines above: the first five make the subtotal, the sixth joins
      // the total, and the last three are reductions.
      const int32_t amounts[] = {1000, 200, 300, 400, 500, 600, 100, 50, 25};
      for (int i = 0; i < 9; ++i) set_line(T::kForm, typed[i], dollars(amounts[i]));
    }
    compute();
    EXPECT_EQ(line(T::kForm, T::with_it201), tc.with_it201);
    EXPECT_EQ(line(T::kForm, T::with_it203), tc.with_it203);
    EXPECT_EQ(line(T::kForm, b.subtotal), dollars(2400));
    EXPECT_EQ(line(T::kForm, b.totpref), dollars(3000));
    // Not entered by the test: the 200 of leasedep and the 300 of pollution come back here as
    // reductions.
    EXPECT_EQ(line(T::kForm, b.leaseback), dollars(200));
    EXPECT_EQ(line(T::kForm, b.pollback), dollars(300));
    EXPECT_EQ(line(T::kForm, b.reduct), dollars(675));
    EXPECT_EQ(line(T::kForm, b.netpref), dollars(2325));
    EXPECT_EQ(line(T::kForm, a.netpref), tc.federal_net);
    EXPECT_EQ(line(T::kForm, a.realdep), tc.federal_typed);
  }
}

}  // namespace
}  // namespace ny94::test
