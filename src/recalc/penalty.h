// The underpayment of estimated tax penalty (form 13) in its parts: the
// lines every computation figures, the short method, the regular method of
// four installments and rate cells, and the payment table between them.
#pragma once
#include <cstdint>
#include <string_view>

namespace ny94::model {
struct Session;
}

namespace ny94::recalc {

// Sorts form 13's payment table into ascending order of day numbers.
void sort_payments(model::Session& forms);

namespace penalty {

inline constexpr std::string_view kDueDates[4] = {"04/15/94", "06/15/94", "09/15/94", "01/15/95"};
inline constexpr std::string_view kEndDate = "04/15/95";

// Day numbers of the four due dates and of the end date of the tax year.
struct YearDays {
  int due[4];
  int end;
};
YearDays year_days();

// A date field holding no date: blanks, or nothing at all.
bool blank_date(std::string_view date);

// One entry (0 to 8) of the payment table.
struct Payment {
  int64_t amount;
  int day;
};
Payment payment(const model::Session& forms, int entry);
void put_payment(model::Session& forms, int entry, Payment p);

// The methods figure their lines in form 13's record (in the work area) and
// leave their penalty in it; clearing blanks a method's lines, except the
// dates the preparer has entered over the computed ones.
void short_method(model::Session& forms, uint8_t* record, const YearDays& days);
void clear_short_method(model::Session& forms, uint8_t* record);
void regular_method(model::Session& forms, uint8_t* record, const YearDays& days);
void clear_regular_method(model::Session& forms, uint8_t* record);

// Section B of the regular method: the rate cells of each installment,
// from the day each was paid (`paid_day`), into the penalty lines.
void rate_cells(model::Session& forms, uint8_t* record, const int paid_day[4]);
void clear_rate_cells(model::Session& forms, uint8_t* record, int installment);

}  // namespace penalty
}  // namespace ny94::recalc
