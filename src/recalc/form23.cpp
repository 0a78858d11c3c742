// The tax computation worksheet for New York adjusted gross income over
// $100,000 (form 23): between $100,000 and $150,000 the benefit of the lower
// brackets is recaptured step by step, above $150,000 the whole income is
// taxed at the top rate.  The following year's estimate has the same shape
// on its own rate.
#include <algorithm>
#include <cstdio>

#include "model/activate.h"
#include "model/session.h"
#include "recalc/arithmetic.h"
#include "recalc/main_header.h"
#include "recalc/record_access.h"
#include "recalc/schedules.h"

namespace ny94::recalc {
namespace {

namespace tc = fields::TAXCOMP;

constexpr int64_t kPhaseStart = 10000000;  // $100,000.00
constexpr int64_t kPhaseBand = 5000000;    // $50,000.00
constexpr int64_t kPhaseEnd = kPhaseStart + kPhaseBand;
constexpr double kTopRate = 0.07875;
constexpr float kNextYearTopRate = 0.0759375f;

void clear_worksheet(uint8_t* record) {
  for (const fields::Field f : {tc::agi, tc::taxable_income, tc::flat_tax, tc::schedule_tax, tc::difference, tc::excess,
                                tc::recapture, tc::tax, tc::taxable_income_high, tc::flat_tax_high, tc::ratio}) {
    put(record, f, 0);
  }
  put_text(record, tc::fraction, "");
}

}  // namespace

void high_income_tax(model::Session& forms) {
  model::activate_form_record(forms.screen, tc::kForm);
  uint8_t* main = forms.screen.records.main.data();
  uint8_t* record = forms.screen.records.work.data();
  const char wd = forms.options.whole_dollar;
  const int64_t agi = get(main, main_header::agi);
  const int64_t taxable = get(main, main_header::taxable_income);

  clear_worksheet(record);
  if (agi < kPhaseStart) return;

  // The worksheet is attached to the tax line, so that line carries the
  // worksheet's copy in its flag byte; the worksheet is what supplies it.
  if (agi > kPhaseEnd) {
    const int64_t flat = round_dollars(static_cast<int64_t>(taxable * kTopRate), wd);
    put(record, tc::taxable_income_high, taxable);
    note_rule("tax computation worksheet: adjusted gross income over the worksheet's upper limit, the whole taxable "
              "income at the top rate");
    put(record, tc::flat_tax_high, flat);
    put(main, main_header::state_tax, flat);
    return;
  }

  const int64_t flat = round_dollars(static_cast<int64_t>(static_cast<float>(taxable * kTopRate)), wd);
  const int64_t scheduled = schedule_tax(forms, taxable, ScheduleKind::state);
  const int64_t difference = less_floor(flat, scheduled);
  const int64_t excess = std::clamp<int64_t>(agi - kPhaseStart, 0, kPhaseBand);
  const float fraction = static_cast<float>(excess) * 0.0000002f;
  char fraction_text[32];
  std::snprintf(fraction_text, sizeof fraction_text, "%10.4f", static_cast<double>(fraction));
  const auto ratio = static_cast<int64_t>((fraction + 0.00005f) * 10000.0f);
  const int64_t recapture = percent_of(difference, ratio, wd);
  const int64_t tax = round_dollars(scheduled + recapture, wd);

  put(record, tc::agi, agi);
  put(record, tc::taxable_income, taxable);
  put(record, tc::flat_tax, flat);
  put(record, tc::schedule_tax, scheduled);
  put(record, tc::difference, difference);
  put(record, tc::excess, excess);
  put_text(record, tc::fraction, fraction_text);
  put(record, tc::ratio, ratio);
  put(record, tc::recapture, recapture);
  note_rule("tax computation worksheet (adjusted gross income over $100,000.00): the schedule's tax plus part of "
            "its difference from the top rate's");
  put(record, tc::tax, tax);
  put(main, main_header::state_tax, tax);
}

int64_t next_year_high_income_tax(model::Session& forms, int64_t agi, int64_t taxable) {
  const char wd = forms.options.whole_dollar;
  if (agi < kPhaseStart) return schedule_tax(forms, taxable, ScheduleKind::state_next_year);
  if (agi > kPhaseEnd) {
    return round_dollars(static_cast<int64_t>(static_cast<double>(taxable) * static_cast<double>(kNextYearTopRate)), wd);
  }
  // Unlike the worksheet, the estimate's phase-in fraction is not cut to
  // four decimals.
  const float flat = static_cast<float>(static_cast<double>(taxable) * static_cast<double>(kNextYearTopRate));
  const auto scheduled = static_cast<float>(schedule_tax(forms, taxable, ScheduleKind::state_next_year));
  float phased = (flat - scheduled) * static_cast<float>(agi - kPhaseStart);
  phased = phased * 0.0001f;
  phased = phased * 0.002f;
  return round_dollars(static_cast<int64_t>(scheduled + phased), wd);
}

}  // namespace ny94::recalc
