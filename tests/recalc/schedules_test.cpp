#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "recalc/schedules.h"
#include "tax_fixture.h"

namespace ny94::test {
namespace {

using recalc::ScheduleKind;

// The published schedules, in dollars with the rates in ten-millionths,
// and the tax worked out from them in exact integer arithmetic.
struct Row {
  int64_t threshold, base, rate;
};
struct Table {
  const char* name;
  ScheduleKind kind;
  const char* statuses;
  std::vector<Row> rows;
};

const std::vector<Table>& tables() {
  static const std::vector<Table> t = {
      {"S1", ScheduleKind::state, "13",
       {{0, 0, 400000}, {5500, 220, 500000}, {8000, 345, 600000}, {11000, 525, 700000}, {13000, 665, 787500},
        {65000, 4760, 787500}}},
      {"S2", ScheduleKind::state, "25",
       {{0, 0, 400000}, {11000, 440, 500000}, {16000, 690, 600000}, {22000, 1050, 700000}, {26000, 1330, 787500},
        {65000, 4401, 787500}}},
      {"S3", ScheduleKind::state, "4",
       {{0, 0, 400000}, {7500, 300, 500000}, {11000, 475, 600000}, {15000, 715, 700000}, {17000, 855, 787500},
        {65000, 4635, 787500}}},
      {"C1", ScheduleKind::city, "13",
       {{0, 0, 251000}, {8000, 201, 308000}, {9000, 232, 366000}, {15000, 451, 428000}, {25000, 879, 440000},
        {60000, 2419, 446000}, {65000, 2642, 446000}}},
      {"C2", ScheduleKind::city, "25",
       {{0, 0, 251000}, {14400, 361, 308000}, {15500, 395, 366000}, {27000, 816, 428000}, {45000, 1587, 440000},
        {65000, 2467, 440000}, {108000, 4359, 446000}}},
      {"C3", ScheduleKind::city, "4",
       {{0, 0, 251000}, {8800, 221, 366000}, {16500, 503, 428000}, {27500, 974, 440000}, {65000, 2624, 440000},
        {66000, 2668, 446000}}},
      {"N1", ScheduleKind::state_next_year, "13",
       {{0, 0, 455000}, {6500, 296, 555000}, {9500, 462, 655000}, {12500, 659, 759375}}},
      {"N2", ScheduleKind::state_next_year, "25",
       {{0, 0, 455000}, {13000, 592, 555000}, {19000, 925, 655000}, {25000, 1318, 759375}}},
      {"N3", ScheduleKind::state_next_year, "4",
       {{0, 0, 455000}, {9000, 410, 555000}, {14000, 687, 655000}, {19000, 1015, 759375}}},
      {"D1", ScheduleKind::city_next_year, "13",
       {{0, 0, 257000}, {8000, 206, 325000}, {8400, 219, 383000}, {15000, 472, 439000}, {25000, 911, 440000},
        {60000, 2451, 446000}}},
      {"D2", ScheduleKind::city_next_year, "25",
       {{0, 0, 257000}, {14400, 370, 383000}, {27000, 853, 439000}, {45000, 1643, 440000}, {108000, 4415, 446000}}},
      {"D3", ScheduleKind::city_next_year, "4",
       {{0, 0, 257000}, {7350, 189, 304000}, {9200, 245, 383000}, {17250, 553, 439000}, {28750, 1058, 440000},
        {69000, 2829, 446000}}},
  };
  return t;
}

int64_t to_dollars(int64_t cents) { return (cents + 50) / 100 * 100; }

int64_t expected_tax(const Table& t, int64_t income, char whole_dollar) {
  if (income <= 0) return 0;
  const Row* row = &t.rows.front();
  for (const Row& r : t.rows) {
    if (r.threshold * 100 <= income) row = &r;
  }
  int64_t taxed = income;
  const bool tax_table = t.kind == ScheduleKind::state || t.kind == ScheduleKind::city;
  if (tax_table && taxed < 6500000) taxed = taxed - taxed % 5000 + 2500;
  const int64_t tax = row->base * 100 + (taxed - row->threshold * 100) * row->rate / 10000000;
  return taxed < 6500000 || whole_dollar == 'Y' ? to_dollars(tax) : tax;
}

TEST(Schedules, EveryThresholdTheCentBelowItAndTheRateAboveIt) {
  for (const Table& t : tables()) {
    for (const char* status = t.statuses; *status; ++status) {
      for (const char whole_dollar : {'N', 'Y'}) {
        TaxFixture fx(*status, whole_dollar);
        for (const Row& r : t.rows) {
          for (const int64_t income : {r.threshold * 100 - 1, r.threshold * 100, r.threshold * 100 + 123456}) {
            SCOPED_TRACE(std::string(t.name) + " status " + *status + " whole dollars " + whole_dollar + " income " +
                         std::to_string(income));
            EXPECT_EQ(recalc::schedule_tax(fx.f, static_cast<int32_t>(income), t.kind),
                      expected_tax(t, income, whole_dollar));
          }
        }
      }
    }
  }
}

TEST(Schedules, TaxTableTaxesTheMidpointOfEachFiftyDollarBracket) {
  struct Case {
    int32_t income, tax;
  };
  TaxFixture fx('1');
  for (const Case c : {Case{3002000, 200600},  // 665 + 17,025 x 0.07875 = 2,005.72
                       Case{3000000, 200600}, Case{3004999, 200600},
                       Case{3005000, 201000},  // midpoint 30,075: 2,009.66
                       Case{550000, 22100},    // 220 + 25 x 0.05 = 221.25
                       Case{549999, 21900},    // 5,475 x 0.04 = 219.00
                       Case{1, 100}}) {        // 25 x 0.04 = 1.00
    SCOPED_TRACE(c.income);
    EXPECT_EQ(recalc::schedule_tax(fx.f, c.income, ScheduleKind::state), c.tax);
  }
}

TEST(Schedules, WholeDollarsAreForcedBelowSixtyFiveThousandOnly) {
  struct Case {
    char status;
    ScheduleKind kind;
    int32_t income;
    char whole_dollar;
    int32_t tax;
  };
  for (const Case c : {
           Case{'1', ScheduleKind::state, 6499999, 'N', 475800},  // midpoint 64,975: 4,758.03
           Case{'1', ScheduleKind::state, 6500000, 'N', 476000},
           Case{'1', ScheduleKind::state, 6501000, 'N', 476078},  // 4,760 + 10 x 0.07875, no midpoint
           Case{'1', ScheduleKind::state, 6501000, 'Y', 476100},
           Case{'2', ScheduleKind::state, 6500000, 'N', 440100},  // a quarter below the 26,000 row
           Case{'2', ScheduleKind::state, 7000000, 'N', 479475},
           // The estimates have no midpoint but are whole dollars below 65,000.
           Case{'1', ScheduleKind::state_next_year, 654900, 'N', 29900},  // 296 + 49 x 0.0555 = 298.72
           Case{'1', ScheduleKind::state_next_year, 7000000, 'N', 502540},
           Case{'1', ScheduleKind::state_next_year, 7000000, 'Y', 502500},
       }) {
    SCOPED_TRACE(std::to_string(c.income) + " " + c.status + c.whole_dollar);
    TaxFixture fx(c.status, c.whole_dollar);
    EXPECT_EQ(recalc::schedule_tax(fx.f, c.income, c.kind), c.tax);
  }
}

TEST(Schedules, NoTaxOnNoIncomeOrWithoutAFilingStatus) {
  TaxFixture fx('1');
  EXPECT_EQ(recalc::schedule_tax(fx.f, 0, ScheduleKind::state), 0);
  EXPECT_EQ(recalc::schedule_tax(fx.f, -500000, ScheduleKind::city), 0);
  for (const char status : {' ', '0', '6'}) {
    TaxFixture bad(status);
    EXPECT_EQ(recalc::schedule_tax(bad.f, 3000000, ScheduleKind::state), 0) << status;
  }
}

}  // namespace
}  // namespace ny94::test
