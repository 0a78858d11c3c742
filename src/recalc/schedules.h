// The tax rate schedules and the tax rules the main returns share: tax by
// schedule (with the tax-table midpoints below $65,000), the worksheet for
// incomes over $100,000, the standard deduction, the dependent exemption,
// the itemized deduction adjustment and the household credits.
#pragma once
#include <cstdint>

namespace ny94::model {
struct Session;
}

namespace ny94::recalc {

// Which table a tax comes from; the filing status then picks one of three.
enum class ScheduleKind : char {
  state = 'T',           // State tax, tax year
  city = 'C',            // City resident tax, tax year
  state_next_year = '1', // State tax, following year (estimates)
  city_next_year = '2',  // City resident tax, following year (estimates)
};

// One row: from `threshold` on, the tax is `base` plus `rate` of the excess.
struct ScheduleRow {
  int64_t threshold;  // cents; -1 ends the table
  int64_t base;       // cents
  float rate;
};

// The twelve tables by name; each ends with its terminator row.
enum class Schedule { S1, S2, S3, C1, C2, C3, N1, N2, N3, D1, D2, D3 };

// The rows of a table, terminator included.
const ScheduleRow* schedule_rows(Schedule schedule);
// The table a kind and a filing status choose; false when the status is
// not '1' to '5'.
bool pick_schedule(ScheduleKind kind, char filing_status, Schedule& out);

// Tax in cents on an income in cents, for the return's filing status.  An
// invalid filing status yields 0.
int64_t schedule_tax(model::Session& forms, int64_t income, ScheduleKind kind);

// Form 23: fills the worksheet from the main return's adjusted gross income
// and taxable income and stores the State tax into the main return.
void high_income_tax(model::Session& forms);
// The same worksheet for the following year's estimates, without a form of
// its own: the State tax on estimated taxable income `taxable` for the
// estimated adjusted gross income `agi`.
int64_t next_year_high_income_tax(model::Session& forms, int64_t agi, int64_t taxable);

int64_t standard_deduction(model::Session& forms);
int64_t dependent_exemption(model::Session& forms);
// The part of itemized deductions `itemized` lost at adjusted gross
// income `agi`.
int64_t itemized_adjustment(model::Session& forms, int64_t agi, int64_t itemized);
// The State household credit on income `income` for `members` household
// members.
int64_t household_credit(model::Session& forms, int64_t income, int members);
// The same name the callers may know it by.
inline int64_t state_household_credit(model::Session& forms, int64_t income, int members) {
  return household_credit(forms, income, members);
}
int64_t city_household_credit(model::Session& forms, int64_t income, int members);
// The same for a City residence that the return's own answer does not
// state (the period of an IT-360.1, next year's residence of the
// estimate): `city_resident` stands in for the answer.
int64_t city_household_credit(model::Session& forms, int64_t income, int members, bool city_resident);

}  // namespace ny94::recalc
