#include "platform/clock.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

namespace ny94::platform {

namespace {

// Exactly `width` digits at text[at], as a number; -1 otherwise.
int digits(std::string_view text, size_t at, size_t width) {
  if (at + width > text.size()) return -1;
  int value = 0;
  for (size_t i = at; i < at + width; ++i) {
    if (text[i] < '0' || text[i] > '9') return -1;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

int days_in_month(int year, int month) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return (month == 2 && leap) ? 29 : kDays[month - 1];
}

}  // namespace

std::optional<DateTime> Clock::parse(std::string_view text) {
  // "YYYY-MM-DD HH:MM" or "YYYY-MM-DD HH:MM:SS", nothing more.
  if (text.size() != 16 && text.size() != 19) return std::nullopt;
  if (text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':') return std::nullopt;
  if (text.size() == 19 && text[16] != ':') return std::nullopt;
  DateTime t;
  t.year = digits(text, 0, 4);
  t.month = digits(text, 5, 2);
  t.day = digits(text, 8, 2);
  t.hour = digits(text, 11, 2);
  t.minute = digits(text, 14, 2);
  t.second = text.size() == 19 ? digits(text, 17, 2) : 0;
  if (t.year < 0 || t.month < 1 || t.month > 12 || t.day < 1 || t.day > days_in_month(t.year, t.month) ||
      t.hour < 0 || t.hour > 23 || t.minute < 0 || t.minute > 59 || t.second < 0 || t.second > 59) {
    return std::nullopt;
  }
  return t;
}

Clock Clock::from_environment() {
  const char* text = std::getenv("NY94_NOW");
  if (text == nullptr || *text == '\0') return Clock();
  if (const auto fixed = parse(text)) return Clock(*fixed);
  std::fprintf(stderr, "ny94: ignoring NY94_NOW=\"%s\" (expected YYYY-MM-DD HH:MM or YYYY-MM-DD HH:MM:SS)\n", text);
  return Clock();
}

DateTime Clock::now() const {
  if (fixed_) return *fixed_;
  const std::time_t seconds = std::time(nullptr);
  std::tm local{};
  localtime_r(&seconds, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

}  // namespace ny94::platform
