#include <gtest/gtest.h>

#include <string>

#include "recalc/schedules.h"
#include "tax_fixture.h"

namespace ny94::test {
namespace {

namespace tc = fields::TAXCOMP;
namespace mh = recalc::main_header;

std::string fraction(const TaxFixture& fx) {
  return std::string(recalc::text(fx.s.records.work.data(), tc::fraction));
}

// A worksheet left over from an earlier computation, so that every line the
// worksheet does not fill shows whether it was cleared.
void fill_worksheet(TaxFixture& fx) {
  for (const fields::Field f : {tc::agi, tc::taxable_income, tc::flat_tax, tc::schedule_tax, tc::difference, tc::excess,
                                tc::recapture, tc::tax, tc::taxable_income_high, tc::flat_tax_high, tc::ratio}) {
    recalc::put(fx.s.records.work.data(), f, 777);
  }
  recalc::put_text(fx.s.records.work.data(), tc::fraction, "    9.9999");
  fx.s.records.active_form = tc::kForm;
}

TEST(HighIncome, PhaseInBetweenOneHundredAndOneHundredFiftyThousand) {
  struct Case {
    int32_t agi, taxable;
    char whole_dollar;
    int32_t flat, scheduled, difference, excess;
    const char* fraction;
    int32_t ratio, recapture, tax;
  };
  for (const Case c : {
           Case{12500000, 11000000, 'N', 866250, 830375, 35875, 2500000, "    0.5000", 5000, 17938, 848313},
           Case{12500000, 11000000, 'Y', 866300, 830400, 35900, 2500000, "    0.5000", 5000, 18000, 848400},
           // 12,348.00 / 50,000 = 0.24696, to four decimals half up.
           Case{11234800, 9000000, 'N', 708750, 672875, 35875, 1234800, "    0.2470", 2470, 8861, 681736},
           Case{10000001, 8000000, 'N', 630000, 594125, 35875, 1, "    0.0000", 0, 0, 594125},
           Case{10000000, 8000000, 'N', 630000, 594125, 35875, 0, "    0.0000", 0, 0, 594125},
           // Over the band the excess stops at 50,000.
           Case{15000000, 11000000, 'N', 866250, 830375, 35875, 5000000, "    1.0000", 10000, 35875, 866250},
       }) {
    SCOPED_TRACE(std::to_string(c.agi) + c.whole_dollar);
    TaxFixture fx('1', c.whole_dollar);
    fill_worksheet(fx);
    fx.set(mh::agi, c.agi);
    fx.set(mh::taxable_income, c.taxable);

    recalc::high_income_tax(fx.f);

    EXPECT_EQ(fx.s.records.active_form, tc::kForm);
    EXPECT_EQ(fx.work(tc::agi), c.agi);
    EXPECT_EQ(fx.work(tc::taxable_income), c.taxable);
    EXPECT_EQ(fx.work(tc::flat_tax), c.flat);
    EXPECT_EQ(fx.work(tc::schedule_tax), c.scheduled);
    EXPECT_EQ(fx.work(tc::difference), c.difference);
    EXPECT_EQ(fx.work(tc::excess), c.excess);
    EXPECT_EQ(fraction(fx), c.fraction);
    EXPECT_EQ(fx.work(tc::ratio), c.ratio);
    EXPECT_EQ(fx.work(tc::recapture), c.recapture);
    EXPECT_EQ(fx.work(tc::tax), c.tax);
    EXPECT_EQ(fx.work(tc::taxable_income_high), 0);
    EXPECT_EQ(fx.work(tc::flat_tax_high), 0);
    EXPECT_EQ(fx.main(mh::state_tax), c.tax);
  }
}

TEST(HighIncome, OverOneHundredFiftyThousandEverythingAtTheTopRate) {
  for (const char whole_dollar : {'N', 'Y'}) {
    TaxFixture fx('2', whole_dollar);
    fill_worksheet(fx);
    fx.set(mh::agi, 15000001);
    fx.set(mh::taxable_income, 14000050);  // x 0.07875 = 1,102,503.94 cents

    recalc::high_income_tax(fx.f);

    const int32_t flat = whole_dollar == 'Y' ? 1102500 : 1102503;
    EXPECT_EQ(fx.work(tc::taxable_income_high), 14000050);
    EXPECT_EQ(fx.work(tc::flat_tax_high), flat);
    EXPECT_EQ(fx.main(mh::state_tax), flat);
    for (const fields::Field f : {tc::agi, tc::taxable_income, tc::flat_tax, tc::schedule_tax, tc::difference,
                                  tc::excess, tc::recapture, tc::tax, tc::ratio}) {
      EXPECT_EQ(fx.work(f), 0) << f.index;
    }
    EXPECT_EQ(fraction(fx), std::string(10, ' '));
  }
}

TEST(HighIncome, BelowOneHundredThousandTheWorksheetIsEmptyAndTheTaxLineLeftAlone) {
  TaxFixture fx('1');
  fill_worksheet(fx);
  fx.set(mh::agi, 9999999);
  fx.set(mh::taxable_income, 9000000);
  fx.set(mh::state_tax, 123456);

  recalc::high_income_tax(fx.f);

  for (const fields::Field f : {tc::agi, tc::taxable_income, tc::flat_tax, tc::schedule_tax, tc::difference,
                                tc::excess, tc::recapture, tc::tax, tc::taxable_income_high, tc::flat_tax_high,
                                tc::ratio}) {
    EXPECT_EQ(fx.work(f), 0) << f.index;
  }
  EXPECT_EQ(fraction(fx), std::string(10, ' '));
  EXPECT_EQ(fx.main(mh::state_tax), 123456);
}

TEST(HighIncome, NextYearEstimateInItsThreeRanges) {
  struct Case {
    int32_t agi, taxable, tax;
  };
  TaxFixture fx('1');
  for (const Case c : {
           Case{9999999, 7000000, 502540},  // the following year's schedule
           // The top-rate product in double precision: 1,518,749.97 cents,
           // where a single-precision product would make 1,518,750.
           Case{15000001, 19999999, 1518749},
           // Schedule 8,062.90 plus the fraction 0.2469134 (uncut) of the
           // difference 290.225: 8,134.5604.
           Case{11234567, 11000000, 813456},
           Case{12500000, 11000000, 820801},
       }) {
    SCOPED_TRACE(c.agi);
    EXPECT_EQ(recalc::next_year_high_income_tax(fx.f, c.agi, c.taxable), c.tax);
  }
}

}  // namespace
}  // namespace ny94::test
