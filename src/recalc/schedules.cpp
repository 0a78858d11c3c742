#include "recalc/schedules.h"

#include <array>
#include <cmath>
#include <string>

#include "model/session.h"
#include "recalc/arithmetic.h"
#include "recalc/explain.h"
#include "recalc/main_header.h"
#include "recalc/record_access.h"

namespace ny94::recalc {
namespace {

constexpr ScheduleRow kEnd{-1, 999999, 9999.0f};

// Thresholds and bases in cents.
constexpr ScheduleRow kS1[] = {{0, 0, 0.04f},           {550000, 22000, 0.05f},    {800000, 34500, 0.06f},
                               {1100000, 52500, 0.07f}, {1300000, 66500, 0.07875f}, {6500000, 476000, 0.07875f},
                               kEnd};
constexpr ScheduleRow kS2[] = {{0, 0, 0.04f},            {1100000, 44000, 0.05f},    {1600000, 69000, 0.06f},
                               {2200000, 105000, 0.07f}, {2600000, 133000, 0.07875f}, {6500000, 440100, 0.07875f},
                               kEnd};
constexpr ScheduleRow kS3[] = {{0, 0, 0.04f},           {750000, 30000, 0.05f},    {1100000, 47500, 0.06f},
                               {1500000, 71500, 0.07f}, {1700000, 85500, 0.07875f}, {6500000, 463500, 0.07875f},
                               kEnd};
constexpr ScheduleRow kC1[] = {{0, 0, 0.0251f},          {800000, 20100, 0.0308f},  {900000, 23200, 0.0366f},
                               {1500000, 45100, 0.0428f}, {2500000, 87900, 0.044f}, {6000000, 241900, 0.0446f},
                               {6500000, 264200, 0.0446f}, kEnd};
constexpr ScheduleRow kC2[] = {{0, 0, 0.0251f},           {1440000, 36100, 0.0308f},  {1550000, 39500, 0.0366f},
                               {2700000, 81600, 0.0428f},  {4500000, 158700, 0.044f}, {6500000, 246700, 0.044f},
                               {10800000, 435900, 0.0446f}, kEnd};
constexpr ScheduleRow kC3[] = {{0, 0, 0.0251f},          {880000, 22100, 0.0366f},   {1650000, 50300, 0.0428f},
                               {2750000, 97400, 0.044f}, {6500000, 262400, 0.044f}, {6600000, 266800, 0.0446f},
                               kEnd};
constexpr ScheduleRow kN1[] = {{0, 0, 0.0455f},          {650000, 29600, 0.0555f}, {950000, 46200, 0.0655f},
                               {1250000, 65900, 0.0759375f}, kEnd};
constexpr ScheduleRow kN2[] = {{0, 0, 0.0455f},           {1300000, 59200, 0.0555f}, {1900000, 92500, 0.0655f},
                               {2500000, 131800, 0.0759375f}, kEnd};
constexpr ScheduleRow kN3[] = {{0, 0, 0.0455f},           {900000, 41000, 0.0555f}, {1400000, 68700, 0.0655f},
                               {1900000, 101500, 0.0759375f}, kEnd};
constexpr ScheduleRow kD1[] = {{0, 0, 0.0257f},          {800000, 20600, 0.0325f}, {840000, 21900, 0.0383f},
                               {1500000, 47200, 0.0439f}, {2500000, 91100, 0.044f}, {6000000, 245100, 0.0446f},
                               kEnd};
constexpr ScheduleRow kD2[] = {{0, 0, 0.0257f},           {1440000, 37000, 0.0383f},  {2700000, 85300, 0.0439f},
                               {4500000, 164300, 0.044f}, {10800000, 441500, 0.0446f}, kEnd};
constexpr ScheduleRow kD3[] = {{0, 0, 0.0257f},           {735000, 18900, 0.0304f},  {920000, 24500, 0.0383f},
                               {1725000, 55300, 0.0439f}, {2875000, 105800, 0.044f}, {6900000, 282900, 0.0446f},
                               kEnd};

constexpr std::array<const ScheduleRow*, 12> kSchedules = {kS1, kS2, kS3, kC1, kC2, kC3,
                                                           kN1, kN2, kN3, kD1, kD2, kD3};

// Below this the tax comes from the tax table: the midpoint of the $50
// bracket, in whole dollars.
constexpr int64_t kTaxTableEnd = 6500000;
constexpr int64_t kTableBracket = 5000;

constexpr const char* kScheduleNames[] = {"S1", "S2", "S3", "C1", "C2", "C3", "N1", "N2", "N3", "D1", "D2", "D3"};

// The schedule, the bracket, its base and its rate, for the explanation of
// the tax line.
void note_schedule(Schedule schedule, char status, const ScheduleRow& row, int64_t income, int64_t taxed) {
  // The rate in thousandths of a percent, written without trailing zeros.
  const int thousandths = static_cast<int>(std::lround(static_cast<double>(row.rate) * 100000.0));
  std::string rate = std::to_string(thousandths / 1000);
  std::string decimals = std::to_string(1000 + thousandths % 1000).substr(1);
  while (!decimals.empty() && decimals.back() == '0') decimals.pop_back();
  if (!decimals.empty()) rate += "." + decimals;
  std::string words = std::string("tax rate schedule ") + kScheduleNames[static_cast<size_t>(schedule)] +
                      " (filing status " + status + "): $" + money_text(row.base) + " plus " + rate +
                      "% of the amount over $" + money_text(row.threshold);
  if (taxed != income) words += ", on $" + money_text(taxed) + ", the middle of the tax table's $50 bracket";
  note_rule(words);
}

}  // namespace

const ScheduleRow* schedule_rows(Schedule schedule) { return kSchedules[static_cast<size_t>(schedule)]; }

bool pick_schedule(ScheduleKind kind, char filing_status, Schedule& out) {
  int column = 0;
  switch (filing_status) {
    case '1':
    case '3': column = 0; break;
    case '2':
    case '5': column = 1; break;
    case '4': column = 2; break;
    default: return false;
  }
  int first = 0;
  switch (kind) {
    case ScheduleKind::state: first = 0; break;
    case ScheduleKind::city: first = 3; break;
    case ScheduleKind::state_next_year: first = 6; break;
    case ScheduleKind::city_next_year: first = 9; break;
  }
  out = static_cast<Schedule>(first + column);
  return true;
}

int64_t schedule_tax(model::Session& forms, int64_t income, ScheduleKind kind) {
  if (income <= 0) return 0;
  Schedule schedule{};
  const char status = static_cast<char>(get(forms.screen.records.main.data(), main_header::status));
  if (!pick_schedule(kind, status, schedule)) return 0;

  // The row is found on the income itself; the tax-table midpoint never
  // leaves the row, since every threshold below $65,000 is a multiple of $50.
  const ScheduleRow* rows = schedule_rows(schedule);
  const ScheduleRow* row = rows;
  for (const ScheduleRow* r = rows + 1; r->threshold != kEnd.threshold && r->threshold <= income; ++r) row = r;

  int64_t taxed = income;
  const bool table_kind = kind == ScheduleKind::state || kind == ScheduleKind::city;
  if (table_kind && taxed < kTaxTableEnd) taxed = taxed - taxed % kTableBracket + kTableBracket / 2;

  const double exact = static_cast<double>(row->base) + static_cast<double>(taxed - row->threshold) * row->rate;
  const auto tax = static_cast<int64_t>(static_cast<float>(exact));
  if (model::recorder()) note_schedule(schedule, status, *row, income, taxed);
  // The tax table is in whole dollars whatever the setting.
  return round_dollars(tax, taxed < kTaxTableEnd ? 'Y' : forms.options.whole_dollar);
}

}  // namespace ny94::recalc
