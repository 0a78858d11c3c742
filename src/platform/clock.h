// The host clock, or a fixed time from NY94_NOW ("1995-04-15 10:30" or
// "1995-04-15 10:30:05") so that tests and demonstrations are reproducible.
#pragma once
#include <optional>
#include <string_view>

namespace ny94::platform {

struct DateTime {
  int year = 1995, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

class Clock {
 public:
  Clock() = default;
  explicit Clock(DateTime fixed) : fixed_(fixed) {}
  static Clock from_environment();
  static std::optional<DateTime> parse(std::string_view text);

  DateTime now() const;
  bool fixed() const { return fixed_.has_value(); }

 private:
  std::optional<DateTime> fixed_;
};

}  // namespace ny94::platform
