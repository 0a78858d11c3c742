#include "platform/clock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <string>

#include "scoped_env.h"

namespace ny94::platform {
namespace {

using test::ScopedEnv;

bool same(const DateTime& a, const DateTime& b) {
  return a.year == b.year && a.month == b.month && a.day == b.day && a.hour == b.hour && a.minute == b.minute &&
         a.second == b.second;
}

// The host's local time at a moment, field by field, as the clock reads it.
DateTime local_time(std::time_t t) {
  std::tm local{};
  localtime_r(&t, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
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
  EXPECT_TRUE(same(t, {1995, 4, 15, 10, 30, 0}));
}

TEST(Clock, InvalidOverrideWarnsAndFollowsTheHost) {
  const ScopedEnv now("NY94_NOW", "15.04.1995 10:30");
  testing::internal::CaptureStderr();
  const Clock clock = Clock::from_environment();
  const std::string warning = testing::internal::GetCapturedStderr();
  EXPECT_FALSE(clock.fixed());
  EXPECT_NE(warning.find("NY94_NOW"), std::string::npos) << warning;
  EXPECT_EQ(std::count(warning.begin(), warning.end(), '\n'), 1) << warning;

  // The time shown is the local time of some second between the two reads
  // of the host clock.  Compared field by field, never turned back into a
  // moment: in the hour that repeats when summer time ends, local fields
  // name two moments.
  const std::time_t before = std::time(nullptr);
  const DateTime shown = clock.now();
  const std::time_t after = std::time(nullptr);
  bool found = false;
  for (std::time_t t = before; t <= after && !found; ++t) found = same(shown, local_time(t));
  EXPECT_TRUE(found);
}

}  // namespace
}  // namespace ny94::platform
