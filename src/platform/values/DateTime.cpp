/*
 * Converts between tick counts and calendar fields by way of whole days since 1970-01-01. The
 * constructor turns a date into days and adds the time of day; the accessors take the date from
 * the day count and the clock time from the ticks left within the day. Day counts round down, so
 * that moments before 1970 fall on the right day.
 */
#include "platform/values/DateTime.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Days since 1970-01-01 for a proleptic Gregorian date (Howard Hinnant's algorithm).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // The year is counted from March, which puts the leap day at its end; January and February
    // belong to the year before.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Days from 1 March to the month's first day, plus the day: April starts at (153 * 1 + 2) / 5
    // = 31, May at 61.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1970-01-01 the shifted year is 1969, so era is 4 and doe 135080: 584388 + 135080 -
    // 719468 = 0.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void CivilFromDays(std::int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Leap days are taken out before dividing by 365. The last day of an era, 146096, becomes
    // 145999 and gives year 399, where a plain division would give 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(y + (month <= 2));
}

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    // Integer division truncates toward zero, so an inexact negative quotient is lowered by one:
    // one tick before 1970 is day -1, not day 0.
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

std::int64_t DaysSinceEpoch(std::int64_t ticks) {
    return FloorDiv(ticks - DateTime::UnixEpochTicks, TimeSpan::TicksPerDay);
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const std::int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    ticks_ = UnixEpochTicks + days * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
             minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond;
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
    return DateTime(UnixEpochTicks + seconds * TimeSpan::TicksPerSecond);
}

DateTime DateTime::FromUnixSecondsDouble(double seconds) {
    // Rounded to the nearest tick first because TicksFrom truncates; Add then holds the result to
    // the calendar's range.
    return UnixEpoch().Add(TimeSpan(TimeSpan::TicksFrom(std::round(seconds * TimeSpan::TicksPerSecond))));
}

DateTime DateTime::Add(TimeSpan span) const {
    std::int64_t sum = 0;
    // A sum can overflow only when both operands have the same sign, so the span's sign tells
    // which end was passed.
    if (__builtin_add_overflow(ticks_, span.Ticks(), &sum))
        return DateTime(span.Ticks() < 0 ? MinTicks : MaxTicks);
    return DateTime(std::clamp(sum, MinTicks, MaxTicks));
}

std::int64_t DateTime::ToUnixSeconds() const {
    return FloorDiv(ticks_ - UnixEpochTicks, TimeSpan::TicksPerSecond);
}

double DateTime::ToUnixSecondsDouble() const {
    return static_cast<double>(ticks_ - UnixEpochTicks) / TimeSpan::TicksPerSecond;
}

void DateTime::Civil(int& year, int& month, int& day) const {
    CivilFromDays(DaysSinceEpoch(ticks_), year, month, day);
}

int DateTime::Year() const {
    int y, m, d;
    Civil(y, m, d);
    return y;
}
int DateTime::Month() const {
    int y, m, d;
    Civil(y, m, d);
    return m;
}
int DateTime::Day() const {
    int y, m, d;
    Civil(y, m, d);
    return d;
}

namespace {
std::int64_t TicksOfDay(std::int64_t ticks) {
    // The remainder is negative before 1970: one second earlier gives -10,000,000, and adding a
    // day makes that 23:59:59.
    const std::int64_t r = (ticks - DateTime::UnixEpochTicks) % TimeSpan::TicksPerDay;
    return r < 0 ? r + TimeSpan::TicksPerDay : r;
}
}  // namespace

int DateTime::Hour() const { return static_cast<int>(TicksOfDay(ticks_) / TimeSpan::TicksPerHour); }
int DateTime::Minute() const { return static_cast<int>(TicksOfDay(ticks_) / TimeSpan::TicksPerMinute % 60); }
int DateTime::Second() const { return static_cast<int>(TicksOfDay(ticks_) / TimeSpan::TicksPerSecond % 60); }

int DateTime::DayOfWeek() const {
    // 1970-01-01 was a Thursday (4).
    const std::int64_t d = DaysSinceEpoch(ticks_);
    // Negative for days before 1970-01-01 - 4: day -5 gives -1, which becomes 6, a Saturday.
    const std::int64_t w = (d + 4) % 7;
    return static_cast<int>(w < 0 ? w + 7 : w);
}

int DateTime::DayOfYear() const {
    int y, m, d;
    Civil(y, m, d);
    return static_cast<int>(DaysSinceEpoch(ticks_) - DaysFromCivil(y, 1, 1)) + 1;
}

DateTime DateTime::Date() const { return DateTime(ticks_ - TicksOfDay(ticks_)); }

bool DateTime::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : days[(month - 1) % 12];
}

}  // namespace platform
