/*
 * Checks parsing, printing and calendar arithmetic of local times, then a clock driven by hand and
 * the real one. The hand-driven clock has two readings: real seconds and a calendar. Advance moves
 * both, while setting or shifting the calendar leaves real seconds alone.
 */
#include "engine/base/clock.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Clock, ParseAndCalendarArithmetic) {
  LocalTime time;
  ASSERT_TRUE(ParseLocalTime("2024-03-01T09:30:15", time));
  EXPECT_EQ(time.dayOfYear, 61);  // a leap year
  EXPECT_EQ(time.secondsOfDay, 9 * 3600 + 30 * 60 + 15);
  EXPECT_EQ(ToText(time), "2024-03-01T09:30:15");
  // Ten hours before 09:30:15 on 1 March falls on the evening before, the leap day, whose day of
  // the year is 31 + 29 = 60.
  const LocalTime before = CalendarTime(CalendarSeconds(time) - 10 * 3600);
  EXPECT_EQ(ToText(before), "2024-02-29T23:30:15");
  EXPECT_EQ(before.dayOfYear, 60);
  for (const char* bad : {"2023-02-29T00:00:00", "2026-13-01T00:00:00", "2026-01-01T24:00:00", "2026-01-01",
                          "2026-01-01T00:00:00Z", "yesterday"}) {
    EXPECT_FALSE(ParseLocalTime(bad, time)) << bad;
  }
  // The failed parses above must leave their output as it was.
  EXPECT_EQ(ToText(time), "2024-03-01T09:30:15");
}

TEST(Clock, VirtualClockMovesOnlyWhenTold) {
  VirtualClock clock;
  EXPECT_EQ(ToText(clock.Now()), "2026-01-01T00:00:00");
  LocalTime start;
  ASSERT_TRUE(ParseLocalTime("2026-12-31T23:59:59", start));
  clock.SetCalendar(start);
  clock.Advance(1.5);
  EXPECT_EQ(clock.RealSeconds(), 1.5);
  EXPECT_EQ(ToText(clock.Now()), "2027-01-01T00:00:00");
  // 23:59:59 plus 1.5 s is half a second into the new year; the text drops the fraction but
  // secondsOfDay keeps it.
  EXPECT_DOUBLE_EQ(clock.Now().secondsOfDay, 0.5);
  clock.ShiftCalendar(-86400);
  EXPECT_EQ(ToText(clock.Now()), "2026-12-31T00:00:00");
  EXPECT_EQ(clock.RealSeconds(), 1.5);
}

TEST(Clock, RealClockIsMonotonic) {
  RealClock clock;
  const double first = clock.RealSeconds();
  EXPECT_GE(clock.RealSeconds(), first);
  const LocalTime now = clock.Now();
  EXPECT_GE(now.year, 2024);
  EXPECT_LT(now.secondsOfDay, 86400);
}

}  // namespace
}  // namespace engine
