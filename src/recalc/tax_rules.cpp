// Deductions, exemptions and household credits that follow from the filing
// status and the answers of the main return.
#include <algorithm>

#include "model/session.h"
#include "recalc/arithmetic.h"
#include "recalc/main_header.h"
#include "recalc/record_access.h"
#include "recalc/schedules.h"

namespace ny94::recalc {
namespace {

char answer(const model::Session& forms, fields::Field f) {
  return static_cast<char>(get(forms.screen.records.main.data(), f));
}
char filing_status(const model::Session& forms) { return answer(forms, main_header::status); }
bool claimed_elsewhere(const model::Session& forms) { return answer(forms, main_header::dependent_of_another) == 'Y'; }

// A bracket of the household credit: incomes up to (or below) `limit`.
struct CreditBracket {
  int64_t limit;
  int64_t base;
  int64_t per_member;
};

// State credit; each bracket covers incomes not above its limit.
constexpr CreditBracket kStateSingle[] = {{500000, 7500, 0},  {600000, 6000, 0},  {700000, 5000, 0},
                                          {2000000, 4500, 0}, {2500000, 4000, 0}, {2800000, 2000, 0}};
constexpr CreditBracket kStateFamily[] = {{500000, 7500, 1500},  {600000, 6000, 1500},  {700000, 5000, 1500},
                                          {2000000, 4500, 1500}, {2200000, 5000, 1000}, {2500000, 4000, 1000},
                                          {2800000, 3500, 500},  {3200000, 1500, 500}};
// City credit; each bracket covers incomes below its limit.
constexpr CreditBracket kCitySingle[] = {{750000, 1500, 0}, {1000000, 1000, 0}};
constexpr CreditBracket kCityFamily[] = {{1500000, 0, 5000}, {1750000, 0, 2500}, {2000000, 0, 1500}};

template <size_t N>
int64_t credit_from(const CreditBracket (&brackets)[N], int64_t income, int members, bool limit_included) {
  for (const CreditBracket& b : brackets) {
    if (limit_included ? income <= b.limit : income < b.limit) return b.base + members * b.per_member;
  }
  return 0;
}

constexpr int64_t kItemizedBand = 5000000;
constexpr int64_t kItemizedPhaseStart = 47500000;
constexpr int64_t kItemizedHalf = 52500000;

}  // namespace

int64_t standard_deduction(model::Session& forms) {
  switch (filing_status(forms)) {
    case '1': return claimed_elsewhere(forms) ? 280000 : 600000;
    case '2': return 950000;
    case '3': return 475000;
    case '4': return 700000;
    case '5': return 950000;
    default: return 0;
  }
}

int64_t dependent_exemption(model::Session& forms) {
  if (claimed_elsewhere(forms)) return 0;
  return get(forms.screen.records.main.data(), main_header::dependents) * 100000;
}

int64_t itemized_adjustment(model::Session& forms, int64_t agi, int64_t itemized) {
  const char wd = forms.options.whole_dollar;
  int64_t threshold = 0;
  switch (filing_status(forms)) {
    case '1':
    case '3': threshold = 10000000; break;
    case '2':
    case '5': threshold = 20000000; break;
    case '4': threshold = 15000000; break;
    default: return 0;
  }
  if (agi < threshold) return 0;
  if (agi > kItemizedHalf) return percent_of(itemized, 5000, wd);
  const int64_t quarter = percent_of(itemized, 2500, wd);
  if (agi >= kItemizedPhaseStart) {
    return quarter + percent_of(quarter, ratio_of(agi - kItemizedPhaseStart, kItemizedBand), wd);
  }
  return percent_of(quarter, ratio_of(std::min(agi - threshold, kItemizedBand), kItemizedBand), wd);
}

int64_t household_credit(model::Session& forms, int64_t income, int members) {
  if (claimed_elsewhere(forms)) return 0;
  const char status = filing_status(forms);
  if (status == '1') return credit_from(kStateSingle, income, 0, true);
  if (status < '2' || status > '5') return 0;
  const int64_t credit = credit_from(kStateFamily, income, members, true);
  // A married couple filing separately shares the household's credit.
  if (status == '3') return round_dollars(credit / 2, forms.options.whole_dollar);
  return credit;
}

int64_t city_household_credit(model::Session& forms, int64_t income, int members) {
  return city_household_credit(forms, income, members, answer(forms, main_header::city_resident) == 'Y');
}

int64_t city_household_credit(model::Session& forms, int64_t income, int members, bool city_resident) {
  if (claimed_elsewhere(forms) || !city_resident) return 0;
  const char status = filing_status(forms);
  if (status == '1') return credit_from(kCitySingle, income, 0, false);
  if (status < '2' || status > '5') return 0;
  const int64_t credit = credit_from(kCityFamily, income, members, false);
  if (status == '3') return percent_of(credit, 5000, forms.options.whole_dollar);
  return credit;
}

}  // namespace ny94::recalc
