// The regular method of the underpayment penalty, section B: each
// underpaid installment is charged from its due date to the day it was paid
// (or to the end of the rate period) in cells of one rate each, and the
// factor of a cell is its days' share of a year at the cell's rate.
#include <algorithm>
#include <cstdio>
#include <string_view>

#include "model/session.h"
#include "recalc/arithmetic.h"
#include "recalc/penalty.h"
#include "recalc/record_access.h"

namespace ny94::recalc::penalty {
namespace {

namespace F = fields::IT21059;

constexpr int kForm = F::kForm;

struct Cell {
  fields::Field end, days, factor;
  std::string_view start, cap;
  // A cell that runs its whole length takes the form's printed factor, not
  // the formula's (61 days at 6% would give .01003, the form says .01002).
  int full_days;
  float full_factor;
  float rate;
  float per_day;  // 1 / the days of the rate's year
};

struct Installment {
  fields::Field underpaid;
  int cell_count;
  Cell cells[2];
  fields::Field combined;  // the two cells' factors added (installments 2 and 3)
  fields::Field penalty;
};

constexpr float kPerDay365 = 1.0f / 365.0f;
constexpr float kPerDay366 = 1.0f / 366.0f;

constexpr Installment kInstallments[4] = {
    {F::underpaid1, 1, {{F::end1, F::days1, F::factor1, "04/15/94", "06/15/94", 61, 0.01002f, 0.06f, kPerDay365}, {}},
     {}, F::penalty1},
    {F::underpaid2, 2,
     {{F::end2a, F::days2a, F::factor2a, "06/15/94", "06/30/94", 15, 0.00246f, 0.06f, kPerDay365},
      {F::end2b, F::days2b, F::factor2b, "06/30/94", "09/15/94", 77, 0.01476f, 0.07f, kPerDay365}},
     F::factor2, F::penalty2},
    {F::underpaid3, 2,
     {{F::end3a, F::days3a, F::factor3a, "09/15/94", "09/30/94", 15, 0.00287f, 0.07f, kPerDay365},
      {F::end3b, F::days3b, F::factor3b, "09/30/94", "01/15/95", 107, 0.02344f, 0.08f, kPerDay366}},
     F::factor3, F::penalty3},
    {F::underpaid4, 1, {{F::end4, F::days4, F::factor4, "01/15/95", "04/15/95", 90, 0.01972f, 0.08f, kPerDay365}, {}},
     {}, F::penalty4},
};

constexpr fields::Field kRowDates[4] = {F::payment1_date, F::payment2_date, F::payment3_date, F::payment4_date};

void put_factor(uint8_t* r, fields::Field f, double factor) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%7.5f", factor);
  put_text(r, f, buffer);
}

// Where a cell of installment k (0 to 3) ends when the installment was paid
// on `paid`: at its cap if paid later, else on the date the payment bears.
// A day no payment row bears is a due date (the withholding of that
// quarter); the fourth installment's cell otherwise ends with the balance.
std::string_view end_date(const uint8_t* r, int k, const Cell& c, int paid) {
  if (paid > day_number(c.cap)) return c.cap;
  for (const fields::Field date : kRowDates)
    if (day_number(text(r, date)) == paid) return text(r, date);
  for (int due = 0; due <= std::min(k, 2); ++due)
    if (paid == day_number(kDueDates[due])) return kDueDates[due];
  return k == 3 ? text(r, F::balance_date) : c.cap;
}

// One cell: its end date, days and factor.
float figure_cell(model::Session& forms, uint8_t* r, int k, const Cell& c, int paid) {
  if (!guarded(forms, kForm, c.end)) put_text(r, c.end, end_date(r, k, c, paid));
  const int days = std::max(0, day_number(text(r, c.end)) - static_cast<int>(day_number(c.start)));
  put(r, c.days, days);
  const float factor =
      days == c.full_days
          ? c.full_factor
          : static_cast<float>(days * static_cast<double>(c.per_day) * static_cast<double>(c.rate));
  put_factor(r, c.factor, factor);
  return factor;
}

}  // namespace

void rate_cells(model::Session& forms, uint8_t* r, const int paid_day[4]) {
  int64_t total = 0;
  for (int k = 0; k < 4; ++k) {
    const Installment& in = kInstallments[k];
    const int64_t underpaid = get(r, in.underpaid);
    if (underpaid <= 0) {
      clear_rate_cells(forms, r, k);
      continue;
    }
    double sum = 0;
    for (int c = 0; c < in.cell_count; ++c) sum += figure_cell(forms, r, k, in.cells[c], paid_day[k]);
    if (in.cell_count == 2) put_factor(r, in.combined, sum);
    const auto factor = static_cast<float>(sum);
    const int64_t charge =
        round_dollars(static_cast<int64_t>(underpaid * static_cast<double>(factor)), forms.options.whole_dollar);
    put(r, in.penalty, charge);
    total += charge;
  }
  put(r, F::regular_penalty, total);
}

void clear_rate_cells(model::Session& forms, uint8_t* r, int k) {
  const Installment& in = kInstallments[k];
  for (int c = 0; c < in.cell_count; ++c) {
    const Cell& cell = in.cells[c];
    if (!guarded(forms, kForm, cell.end)) put_text(r, cell.end, "");
    put(r, cell.days, 0);
    put_text(r, cell.factor, "");
  }
  if (in.cell_count == 2) put_text(r, in.combined, "");
  put(r, in.penalty, 0);
}

}  // namespace ny94::recalc::penalty
