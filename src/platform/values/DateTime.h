#pragma once

#include <compare>
#include <cstdint>

#include "platform/values/TimeSpan.h"

namespace platform {

// A UTC calendar date and time in 100-ns ticks from 0001-01-01 00:00:00, so dates before 1970 exist.
class DateTime {
  public:
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;
    // 0001-01-01 00:00:00 and 9999-12-31 23:59:59.9999999: the Add* forms and FromUnixSecondsDouble stay
    // within them.
    static constexpr std::int64_t MinTicks = 0;
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;

    constexpr DateTime() = default;
    constexpr explicit DateTime(std::int64_t ticks) : ticks_(ticks) {}
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static constexpr DateTime UnixEpoch() { return DateTime(UnixEpochTicks); }
    static DateTime FromUnixSeconds(std::int64_t seconds);
    static DateTime FromUnixSecondsDouble(double seconds);
    std::int64_t ToUnixSeconds() const;  // whole seconds, rounded toward negative infinity
    double ToUnixSecondsDouble() const;

    constexpr std::int64_t Ticks() const { return ticks_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int DayOfWeek() const;  // 0 = Sunday
    int DayOfYear() const;  // 1-based
    DateTime Date() const;  // midnight of the same day

    // NaN adds nothing; a sum past the calendar's range gives its nearest end.
    DateTime AddSeconds(double s) const { return Add(TimeSpan::FromSeconds(s)); }
    DateTime AddMinutes(double m) const { return Add(TimeSpan::FromMinutes(m)); }
    DateTime AddHours(double h) const { return Add(TimeSpan::FromHours(h)); }
    DateTime AddDays(double d) const { return Add(TimeSpan::FromDays(d)); }

    constexpr DateTime operator+(TimeSpan span) const { return DateTime(ticks_ + span.Ticks()); }
    constexpr DateTime operator-(TimeSpan span) const { return DateTime(ticks_ - span.Ticks()); }
    constexpr TimeSpan operator-(DateTime o) const { return TimeSpan(ticks_ - o.ticks_); }
    constexpr auto operator<=>(const DateTime&) const = default;

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

  private:
    DateTime Add(TimeSpan span) const;
    void Civil(int& year, int& month, int& day) const;
    std::int64_t ticks_ = 0;
};

}  // namespace platform
