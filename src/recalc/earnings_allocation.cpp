/*
 * Works out the taxable earnings of one copy from the form record in the work area, and posts the
 * results. allocate_earnings has to run first: it stores the months, the taxed lines and the
 * total, which earnings_exclusion and post_earnings then read back from the record. The caller
 * stores the exclusion, works out the tax and hands it to post_earnings, and the form's record
 * must stay in the work area throughout.
 */
#include "recalc/earnings_allocation.h"

#include <algorithm>
#include <string_view>

#include "model/session.h"
#include "recalc/arithmetic.h"
#include "recalc/record_access.h"

namespace ny94::recalc {
namespace {

constexpr std::string_view kYearStart = "01/01/94";
constexpr std::string_view kYearEnd = "12/31/94";
constexpr int kDaysInYear = 365;
constexpr int kDaysInMonth = 30;
constexpr int kMonthsInYear = 12;
// Ratios count hundredths of a percent, so this is 100%.
constexpr int64_t kWholeRatio = 10000;
// Slots for three earners: the catalogue allows three NYC-203 copies and two
// Y-203 copies (a third Y-203 would post over slot 406).
constexpr int kPostedCopies = 3;

bool is_blank(std::string_view s) { return s.find_first_not_of(' ') == std::string_view::npos; }

bool part_year(const uint8_t* u, const EarningsFormFields& e) { return get(u, e.part_year) == 'X'; }

// A part-year copy gets the year's first or last day for a date left blank, while a full-year copy
// has both dates cleared. With both boxes marked, part-year wins; with neither, the dates stay as
// typed.
void period_in_months(model::Session& forms, uint8_t* u, const EarningsFormFields& e) {
  if (part_year(u, e)) {
    if (is_blank(text(u, e.period_start))) put_text(u, e.period_start, kYearStart);
    if (is_blank(text(u, e.period_end))) put_text(u, e.period_end, kYearEnd);
  } else if (get(u, e.full_year) == 'X') {
    put_text(u, e.period_start, "");
    put_text(u, e.period_end, "");
  }
  // Both end days count, hence the + 1. An end date before the start gives 0 days instead of a
  // negative count.
  const int days = std::clamp(day_number(text(u, e.period_end)) - day_number(text(u, e.period_start)) + 1, 0,
                              kDaysInYear);
  // A remainder of 15 days or more counts as a month: 46 days are 1 month and 16 days, so 2, while
  // 44 days stay at 1.
  int months = days / kDaysInMonth + (days % kDaysInMonth > 14 ? 1 : 0);
  store_unless_guarded(forms, e.form, u, e.months, std::min(months, kMonthsInYear));
}

// With 365 total days, 105 of them not worked and 26 worked outside, 260 days are worked and 234
// fall in the City, a ratio of 9000 or 90% of the wages.
void wage_allocation(model::Session& forms, uint8_t* u, const EarningsFormFields& e) {
  int64_t not_worked = 0;
  for (const fields::Field f : {e.weekends, e.holidays, e.sick_days, e.vacation, e.other_days}) not_worked += get(u, f);
  const int64_t worked = less_floor(get(u, e.total_days), not_worked);
  const int64_t in_city = less_floor(worked, get(u, e.days_outside));
  put(u, e.days_worked, worked);
  put(u, e.days_in_city, in_city);
  const int64_t ratio = std::min(ratio_of(in_city, worked), kWholeRatio);
  put(u, e.ratio, ratio);
  put(u, e.city_wages, percent_of(get(u, e.wages), ratio, forms.options.whole_dollar));
}

void self_employment_allocation(model::Session& forms, uint8_t* u, const EarningsFormFields& e, FactorCount count) {
  struct Factor {
    fields::Field all, city, ratio;
  };
  const Factor factors[] = {{e.property_all, e.property_city, e.property_ratio},
                            {e.payroll_all, e.payroll_city, e.payroll_ratio},
                            {e.receipts_all, e.receipts_city, e.receipts_ratio}};
  int64_t ratios = 0;
  bool present[3] = {};
  for (size_t k = 0; k < 3; ++k) {
    const int64_t ratio = std::min(ratio_of(get(u, factors[k].city), get(u, factors[k].all)), kWholeRatio);
    put(u, factors[k].ratio, ratio);
    ratios += ratio;
    present[k] = get(u, factors[k].all) > 0;
  }
  // Decides the divisor only; the sum of ratios is the same either way. With ratios of 5000, 10000
  // and 0 and no receipts, receipts_always divides by 3 for 5000, and present_only divides by 2
  // for 7500.
  const bool receipts_counted = count == FactorCount::receipts_always || present[2];
  const int counted = int{present[0]} + int{present[1]} + int{receipts_counted};
  // No factor may be present under present_only, and the test then avoids a division by zero.
  const int64_t average = counted == 0 ? 0 : ratios / counted;
  put(u, e.average, average);
  put(u, e.city_earnings, percent_of(get(u, e.net_earnings), average, forms.options.whole_dollar));
}

}  // namespace

void allocate_earnings(model::Session& forms, const EarningsFormFields& e, FactorCount count) {
  uint8_t* u = forms.screen.records.work.data();
  period_in_months(forms, u, e);
  wage_allocation(forms, u, e);
  self_employment_allocation(forms, u, e, count);
  // The allocations give the lines subject to tax only when they give an
  // amount; otherwise the lines keep what the preparer typed.
  if (get(u, e.city_wages) > 0) put(u, e.wages_taxed, get(u, e.city_wages));
  if (get(u, e.city_earnings) > 0) put(u, e.earnings_taxed, get(u, e.city_earnings));
  // Adds the lines as they now stand, whether just allocated or typed.
  put(u, e.total, get(u, e.wages_taxed) + get(u, e.earnings_taxed));
}

// Returns the exclusion without storing it. Amounts are in cents, and the brackets are tried from
// the lowest up, so a total of zero falls in the first one.
int64_t earnings_exclusion(model::Session& forms, const EarningsFormFields& e, Brackets brackets) {
  const uint8_t* u = forms.screen.records.work.data();
  const int64_t total = get(u, e.total);
  // Matters only at a bracket's exact end: a total of 1000000 gets 300000 with up_to_upper_end but
  // 200000 with below_upper_end.
  const auto within = [&](int64_t upper) {
    return brackets == Brackets::up_to_upper_end ? total <= upper : total < upper;
  };
  int64_t exclusion = 0;
  if (within(1000000)) {
    exclusion = 300000;  // $3,000 up to $10,000
  } else if (within(2000000)) {
    exclusion = 200000;  // $2,000 up to $20,000
  } else if (within(3000000)) {
    exclusion = 100000;  // $1,000 up to $30,000
  }
  const int64_t months = get(u, e.months);
  // With 4 months, an exclusion of 300000 becomes 300000 * 8 / 12 = 200000, and 12 months leave
  // none. A month count of 0 skips the reduction and keeps the full amount.
  if (part_year(u, e) && months >= 1 && months <= kMonthsInYear) {
    exclusion = round_dollars(exclusion * (kMonthsInYear - months) / kMonthsInYear, forms.options.whole_dollar);
  }
  return exclusion;
}

void post_earnings(model::Session& forms, const EarningsFormFields& e, const posting::EarningsPostings& where,
                   int n, int64_t tax) {
  // Copy numbers start at 1, so the code goes n bytes and each amount 4 * n bytes past its base
  // position. A number beyond the range would write over other postings, so nothing is posted for
  // it.
  if (n < 1 || n > kPostedCopies) return;
  const uint8_t* u = forms.screen.records.work.data();
  *slot(forms, where.code + n) = static_cast<uint8_t>(get(u, e.earner));
  const int64_t amounts[] = {tax, get(u, e.wages_taxed), get(u, e.earnings_taxed)};
  for (size_t k = 0; k < 3; ++k) write_slot(forms, where.amounts[k] + 4 * n, amounts[k]);
}

}  // namespace ny94::recalc
