// The itemized deduction limitation worksheet: its two blocks, the
// itemized subtraction it supplies to the return and the amounts it posts
// for the change of City resident status.  Expected figures are worked out
// by hand in the comments.
#include <gtest/gtest.h>

#include "model/activate.h"
#include "model/copies.h"
#include "model/posting_area.h"
#include "recalc/compute_form.h"
#include "recalc/it201.h"
#include "recalc/recalc.h"
#include "resident_fixture.h"
#include "support/amounts.h"

namespace ny94::test {
namespace {

namespace I = fields::ITEMLIM;
namespace L = fields::IT201;

class ItemizedLimitation : public ResidentFixture, public ::testing::Test {
 protected:
  void SetUp() override {
    start_return(1);
    sheet = model::create_copy_from_xref(f, I::kForm);
    ASSERT_GT(sheet, 0);
  }
  uint8_t* w() {
    model::activate_form_record(s, I::kForm);
    return s.records.work.data();
  }
  int32_t wget(fields::Field field) { return recalc::get(w(), field); }
  void wput(fields::Field field, int32_t v) { recalc::put(w(), field, v); }
  // The form's own worked example in the return block: 10,000 - 4,000 = 6,000;
  // 80% = 4,800; 6,000 - 4,800 = 1,200; 4,000 - 1,200 = 2,800.
  void enter_example() {
    wput(I::itemized, dollars(10000));
    wput(I::income_taxes, dollars(4000));
    wput(I::limitation, dollars(6000));
  }
  int sheet = 0;
};

struct BlockCase {
  int32_t itemized, income_taxes, limitation;
  int32_t other, eighty, excess, subtraction;
};

const BlockCase kCases[] = {
    // limitation above 80% of the other deductions: the example above
    {dollars(10000), dollars(4000), dollars(6000), dollars(6000), dollars(4800), dollars(1200), dollars(2800)},
    // limitation exactly 80% of 6,000: nothing of the taxes is lost
    {dollars(10000), dollars(4000), dollars(4800), dollars(6000), dollars(4800), 0, dollars(4000)},
    // limitation below 80%: the whole income tax is the subtraction
    {dollars(10000), dollars(4000), dollars(3000), dollars(6000), dollars(4800), 0, dollars(4000)},
    // 9,000 - 4,800 = 4,200 is more than the 4,000 of taxes: subtraction 0
    {dollars(10000), dollars(4000), dollars(9000), dollars(6000), dollars(4800), dollars(4200), 0},
    // taxes above the deductions: line 3 is 0, so all 1,000 is excess;
    // 4,000 - 1,000 = 3,000
    {dollars(3000), dollars(4000), dollars(1000), 0, 0, dollars(1000), dollars(3000)},
};

// Each case goes into the return block with the next case in the City
// block, so that a block reading the other's lines shows.
TEST_F(ItemizedLimitation, BothBlocksBelowAtAndAboveEightyPercentOfTheOtherDeductions) {
  constexpr size_t n = std::size(kCases);
  for (size_t i = 0; i < n; ++i) {
    const BlockCase& r = kCases[i];
    const BlockCase& city = kCases[(i + 1) % n];
    SCOPED_TRACE("case " + std::to_string(i));
    wput(I::itemized, r.itemized);
    wput(I::income_taxes, r.income_taxes);
    wput(I::limitation, r.limitation);
    wput(I::city_itemized, city.itemized);
    wput(I::city_income_taxes, city.income_taxes);
    wput(I::city_limitation, city.limitation);

    recalc::compute_itemized_limitation(f);

    EXPECT_EQ(wget(I::other_deductions), r.other);
    EXPECT_EQ(wget(I::eighty_percent), r.eighty);
    EXPECT_EQ(wget(I::excess), r.excess);
    EXPECT_EQ(wget(I::subtraction), r.subtraction);
    EXPECT_EQ(wget(I::city_other_deductions), city.other);
    EXPECT_EQ(wget(I::city_eighty_percent), city.eighty);
    EXPECT_EQ(wget(I::city_excess), city.excess);
    EXPECT_EQ(wget(I::city_subtraction), city.subtraction);

    EXPECT_EQ(get(L::itemized_income_taxes), r.subtraction);
    EXPECT_EQ(recalc::read_slot(f, posting::kItemizedLimitation), r.limitation);
    EXPECT_EQ(recalc::read_slot(f, posting::kCityItemizedLimitation), city.limitation);
    EXPECT_EQ(recalc::read_slot(f, posting::kCityIncomeTaxSubtraction), city.subtraction);
  }
}

// Through the IT-201: the worksheet's 14,000 subtraction is taken from the
// federal itemized deductions before the itemized adjustment, whose
// threshold depends on the filing status.  Worksheet: 20,000 - 15,000 =
// 5,000; 80% = 4,000; 5,000 - 4,000 = 1,000 excess; 15,000 - 1,000 =
// 14,000.  Return: 686 = 15,000 - 14,000 = 1,000; 694 = 1,000 + 9,000.
struct StatusCase {
  char status;
  int32_t agi;
  int32_t adjustment;
};
const StatusCase kStatuses[] = {
    {'1', dollars(99999), 0},  // below the $100,000 threshold
    {'3', dollars(100000), 0},  // at it: a ratio of 0
    // 25% of 10,000 = 2,500, times 25,000 / 50,000 over the $200,000 one
    {'2', dollars(225000), dollars(1250)},
    // 2,500 times 10,000 / 50,000 over the $150,000 one
    {'4', dollars(160000), dollars(500)},
};

TEST_F(ItemizedLimitation, ItIsTheIt201sSubtractionBeforeTheAdjustmentByFilingStatus) {
  for (const StatusCase& t : kStatuses) {
    SCOPED_TRACE(std::string("status ") + t.status);
    wput(I::itemized, dollars(20000));
    wput(I::income_taxes, dollars(15000));
    wput(I::limitation, dollars(5000));
    put(L::status, t.status);
    put(L::wages, t.agi);
    put(L::fed_itemized, dollars(15000));
    put(L::itemized_additions, dollars(9000));

    recalc::compute_it201(f);

    EXPECT_EQ(get(L::ny_agi), t.agi);
    EXPECT_EQ(get(L::itemized_income_taxes), dollars(14000));
    EXPECT_EQ(get(L::itemized_less_taxes), dollars(1000));
    EXPECT_EQ(get(L::itemized_before_adj), dollars(10000));
    EXPECT_EQ(get(L::itemized_adj), t.adjustment);
    EXPECT_EQ(get(L::ny_itemized), dollars(10000) - t.adjustment);
  }
}

TEST_F(ItemizedLimitation, RecalcAllCarriesTheWorksheetIntoItsAttachedLine) {
  EXPECT_EQ(s.records.line_flags[L::kForm][L::itemized_income_taxes.index], sheet)
      << "the worksheet hangs on the itemized subtraction";
  enter_example();
  wput(I::city_itemized, dollars(8000));
  wput(I::city_income_taxes, dollars(3000));
  wput(I::city_limitation, dollars(4500));
  put(L::status, '1');
  put(L::wages, dollars(40000));
  put(L::fed_itemized, dollars(9000));

  recalc::recalc_all(f);

  // 9,000 - 2,800 = 6,200 on the return
  EXPECT_EQ(get(L::itemized_income_taxes), dollars(2800));
  EXPECT_EQ(get(L::itemized_less_taxes), dollars(6200));
  // City block: 5,000 other, 80% 4,000, 4,500 - 4,000 = 500 excess,
  // 3,000 - 500 = 2,500
  EXPECT_EQ(wget(I::city_subtraction), dollars(2500));
  EXPECT_EQ(recalc::read_slot(f, posting::kItemizedLimitation), dollars(6000));
  EXPECT_EQ(recalc::read_slot(f, posting::kCityItemizedLimitation), dollars(4500));
  EXPECT_EQ(recalc::read_slot(f, posting::kCityIncomeTaxSubtraction), dollars(2500));
}

}  // namespace
}  // namespace ny94::test
