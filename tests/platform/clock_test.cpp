#include "platform/clock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <string>

#include "scoped_env.h"

namespace ny94::platform {
namespace {

using test::ScopedEnv;

std::time_t as_time(const DateTime& t) {
  std::tm local{};
  local.tm_year = t.year - 1900;
  local.tm_mon = t.month - 1;
  local.tm_mday = t.day;
  local.tm_hour = t.hour;
  local.tm_min = t.minute;
  local.tm_sec = t.second;
  local.tm_isdst = -1;
  return std::mktime(&local);
}

TEST(Clock, ParsesTheOverride) {
  struct Case {
    const char* text;
    bool valid;
    DateTime expected;
  };
  const Case cases[] = {
      {"1995-04-15 10:30", true, {1995, 4, 15, 10, 30, 0}},
      {"1995-04-15 10:30:05", true, {1995, 4, 15, 10, 30, 5}},
      {"1996-02-29 23:59:59", true, {1996, 2, 29, 23, 59, 59}},
      {"2000-02-29 00:00", true, {2000, 2, 29, 0, 0, 0}},
      {"1995-02-29 10:30", false, {}},
      {"1900-02-29 10:30", false, {}},
      {"1995-04-31 10:30", false, {}},
      {"1995-13-01 10:30", false, {}},
      {"1995-00-10 10:30", false, {}},
      {"1995-04-15 24:00", false, {}},
      {"1995-04-15 10:60", false, {}},
      {"1995-04-15 10:30:60", false, {}},
      {"1995-4-15 10:30", false, {}},
      {"1995-04-15T10:30", false, {}},
      {"1995-04-15 10:30 ", false, {}},
      {"1995-04-15 10:30:5", false, {}},
      {"1995-04-15 1a:30", false, {}},
      {"", false, {}},
  };
  for (const Case& c : cases) {
    const auto parsed = Clock::parse(c.text);
    ASSERT_EQ(parsed.has_value(), c.valid) << '"' << c.text << '"';
    if (!parsed) continue;
    const DateTime& t = *parsed;
    const DateTime& e = c.expected;
    EXPECT_TRUE(t.year == e.year && t.month == e.month && t.day == e.day && t.hour == e.hour &&
                t.minute == e.minute && t.second == e.second)
        << c.text;
  }
}

TEST(Clock, EnvironmentFixesTheTime) {
  const ScopedEnv now("NY94_NOW", "1995-04-15 10:30");
  const Clock clock = Clock::from_environment();
  ASSERT_TRUE(clock.fixed());
  const DateTime t = clock.now();
  EXPECT_EQ(as_time(t), as_time({1995, 4, 15, 10, 30, 0}));
}

TEST(Clock, InvalidOverrideWarnsAndFollowsTheHost) {
  const ScopedEnv now("NY94_NOW", "15.04.1995 10:30");
  testing::internal::CaptureStderr();
  const Clock clock = Clock::from_environment();
  const std::string warning = testing::internal::GetCapturedStderr();
  EXPECT_FALSE(clock.fixed());
  EXPECT_NE(warning.find("NY94_NOW"), std::string::npos) << warning;
  EXPECT_EQ(std::count(warning.begin(), warning.end(), '\n'), 1) << warning;

  const std::time_t before = std::time(nullptr);
  const std::time_t shown = as_time(clock.now());
  const std::time_t after = std::time(nullptr);
  EXPECT_GE(shown, before);
  EXPECT_LE(shown, after);
}

}  // namespace
}  // namespace ny94::platform
