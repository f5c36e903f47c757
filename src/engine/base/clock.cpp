/*
 * Converts between calendar dates and a plain count of seconds, and gives the current time from
 * either the machine or a clock moved by hand. RealClock takes elapsed time from the steady clock
 * and the date from the system clock, so setting the system time does not disturb RealSeconds.
 * VirtualClock stores its calendar as seconds since 1970-01-01 and goes through CalendarSeconds to
 * set it and CalendarTime to read it. Dates are broken into fields first, and the day of the year
 * and seconds of the day are derived from those.
 */
#include "engine/base/clock.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <ctime>

#include "engine/base/text_format.h"

namespace engine {

namespace {

constexpr double kDay = 86400;

bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// `month` must be 1 to 12, since it indexes the table unchecked.
int DaysInMonth(int year, int month) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

int DayOfYear(int year, int month, int day) {
  int total = day;
  for (int m = 1; m < month; ++m) {
    total += DaysInMonth(year, m);
  }
  return total;
}

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar.
int64_t DaysFromCivil(int64_t year, int month, int day) {
  // The year is taken to start in March, so that a leap day falls at its very end; January and
  // February belong to the year before.
  year -= month <= 2 ? 1 : 0;
  // Division truncates towards zero, so negative years are shifted to round down: year -1 gives
  // -400 / 400 = -1, not 0.
  const int64_t era = (year >= 0 ? year : year - 399) / 400;
  const int64_t yearOfEra = year - era * 400;
  // With March as month 0, (153 * m + 2) / 5 is the number of days before month m: April (1) gives
  // 31, May (2) gives 61.
  const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

void CivilFromDays(int64_t days, int& year, int& month, int& day) {
  days += 719468;
  const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const int64_t dayOfEra = days - era * 146097;
  // Takes out the leap days before dividing by 365. The last term matters only on the final day of
  // the 400 years: 146096 gives 145999 / 365 = 399, where 146000 would give 400.
  const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const int64_t monthIndex = (5 * dayOfYear + 2) / 153;
  day = static_cast<int>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
  month = static_cast<int>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
  year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
}

void FillDerived(LocalTime& time, double fraction) {
  time.dayOfYear = DayOfYear(time.year, time.month, time.day);
  time.secondsOfDay = time.hour * 3600.0 + time.minute * 60.0 + time.second + fraction;
}

// Accepts digits only, no sign or blank, so results are never negative; `out` is left alone on
// failure.
bool ReadNumber(std::string_view text, size_t at, size_t digits, int& out) {
  if (at + digits > text.size()) {
    return false;
  }
  int value = 0;
  for (size_t i = at; i < at + digits; ++i) {
    if (text[i] < '0' || text[i] > '9') {
      return false;
    }
    value = value * 10 + (text[i] - '0');
  }
  out = value;
  return true;
}

}  // namespace

double RealClock::RealSeconds() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

LocalTime RealClock::Now() const {
  const auto now = std::chrono::system_clock::now();
  const std::time_t whole = std::chrono::system_clock::to_time_t(now);
  std::tm parts{};
  localtime_r(&whole, &parts);
  LocalTime time;
  time.year = parts.tm_year + 1900;
  time.month = parts.tm_mon + 1;
  time.day = parts.tm_mday;
  time.hour = parts.tm_hour;
  time.minute = parts.tm_min;
  time.second = std::min(parts.tm_sec, 59);  // a leap second reads as the last second of its minute
  const double fraction = std::chrono::duration<double>(now - std::chrono::system_clock::from_time_t(whole)).count();
  // to_time_t may round instead of truncate, so the difference is held within [0, 1).
  FillDerived(time, std::clamp(fraction, 0.0, 0.999999));
  return time;
}

LocalTime VirtualClock::Now() const { return CalendarTime(calendarSeconds_); }

void VirtualClock::Advance(double seconds) {
  if (seconds > 0) {
    seconds_ += seconds;
    calendarSeconds_ += seconds;
  }
}

void VirtualClock::SetCalendar(const LocalTime& time) { calendarSeconds_ = CalendarSeconds(time); }

void VirtualClock::ShiftCalendar(double seconds) { calendarSeconds_ += seconds; }

bool ParseLocalTime(std::string_view text, LocalTime& out) {
  LocalTime time;
  if (text.size() < 19 || text[4] != '-' || text[7] != '-' || (text[10] != 'T' && text[10] != ' ') || text[13] != ':' ||
      text[16] != ':') {
    return false;
  }
  if (!ReadNumber(text, 0, 4, time.year) || !ReadNumber(text, 5, 2, time.month) || !ReadNumber(text, 8, 2, time.day) ||
      !ReadNumber(text, 11, 2, time.hour) || !ReadNumber(text, 14, 2, time.minute) ||
      !ReadNumber(text, 17, 2, time.second)) {
    return false;
  }
  double fraction = 0;
  if (text.size() > 19) {
    double value = 0;
    // The text from the "." on gets a leading zero, so ".25" is read as "0.25"; a "." with nothing
    // after it is refused.
    if (text[19] != '.' || text.size() == 20 || !ParseDouble(std::string("0") + std::string(text.substr(19)), value)) {
      return false;
    }
    fraction = value;
  }
  // The month is tested before DaysInMonth uses it as an index, so the order of these tests
  // matters.
  if (time.month < 1 || time.month > 12 || time.day < 1 || time.day > DaysInMonth(time.year, time.month) ||
      time.hour > 23 || time.minute > 59 || time.second > 59 || fraction >= 1) {
    return false;
  }
  FillDerived(time, fraction);
  out = time;
  return true;
}

std::string ToText(const LocalTime& time) {
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", time.year, time.month, time.day, time.hour, time.minute,
                     time.second);
}

double CalendarSeconds(const LocalTime& time) {
  // Only the fraction is taken from secondsOfDay; whole seconds come from the hour, minute and
  // second.
  const double fraction = time.secondsOfDay - std::floor(time.secondsOfDay);
  return static_cast<double>(DaysFromCivil(time.year, time.month, time.day)) * kDay + time.hour * 3600.0 +
         time.minute * 60.0 + time.second + fraction;
}

LocalTime CalendarTime(double calendarSeconds) {
  // Rounding down keeps times before 1970 right: -1 gives day -1 and second 86399, which is
  // 1969-12-31T23:59:59.
  const double days = std::floor(calendarSeconds / kDay);
  double secondsOfDay = calendarSeconds - days * kDay;
  // A tiny negative input such as -1e-20 rounds to exactly 86400 here, which would read as hour
  // 24.
  if (secondsOfDay >= kDay) {
    secondsOfDay = std::nextafter(kDay, 0.0);
  }
  LocalTime time;
  CivilFromDays(static_cast<int64_t>(days), time.year, time.month, time.day);
  const int whole = static_cast<int>(secondsOfDay);
  time.hour = whole / 3600;
  time.minute = whole / 60 % 60;
  time.second = whole % 60;
  time.dayOfYear = DayOfYear(time.year, time.month, time.day);
  time.secondsOfDay = secondsOfDay;
  return time;
}

}  // namespace engine
