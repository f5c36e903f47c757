// Real time and the local calendar, behind an interface so that runs can be played on a virtual clock.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace engine {

/// A date and time of the local calendar, without time zone.
struct LocalTime {
  int year = 2026, month = 1, day = 1;  ///< month and day are 1-based
  int hour = 0, minute = 0, second = 0;
  int dayOfYear = 1;        ///< 1-based
  double secondsOfDay = 0;  ///< seconds since midnight, with the fraction of the second
};

class Clock {
 public:
  virtual ~Clock() = default;
  /// Seconds since the clock started; never goes back.
  virtual double RealSeconds() const = 0;
  /// The local date and time now.
  virtual LocalTime Now() const = 0;
};

/// The machine's monotonic clock and its local calendar.
class RealClock : public Clock {
 public:
  double RealSeconds() const override;
  LocalTime Now() const override;

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

/// A clock that moves only when told: the same run gives the same times. Starts at 2026-01-01T00:00:00.
class VirtualClock : public Clock {
 public:
  double RealSeconds() const override { return seconds_; }
  LocalTime Now() const override;

  /// Moves real time and the calendar on by `seconds` (negative is taken as 0).
  void Advance(double seconds);
  /// Sets the calendar; real time is unchanged.
  void SetCalendar(const LocalTime& time);
  /// Moves the calendar alone, forwards or back.
  void ShiftCalendar(double seconds);

 private:
  double seconds_ = 0;
  double calendarSeconds_ = 1767225600;  // 2026-01-01T00:00:00, as CalendarSeconds counts
};

/// Reads "2026-03-01T09:00:00" (a blank may stand for the "T"; seconds may carry a fraction). False for anything
/// else or an impossible date, and then `out` is unchanged.
bool ParseLocalTime(std::string_view text, LocalTime& out);
/// "2026-03-01T09:00:00".
std::string ToText(const LocalTime& time);

/// Seconds from 1970-01-01T00:00:00 to `time` on the calendar, as if every day had 86400 seconds. Differences of two
/// give elapsed calendar time. Reads year to second, and the fraction of a second from secondsOfDay.
double CalendarSeconds(const LocalTime& time);
/// The calendar time that many seconds after 1970-01-01T00:00:00, all fields filled.
LocalTime CalendarTime(double calendarSeconds);

}  // namespace engine
