#pragma once

#include <compare>
#include <cstdint>
#include <limits>

namespace platform {

// A duration in 100-ns ticks.
class TimeSpan {
  public:
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}
    // The From* forms truncate toward zero; NaN gives zero and a duration past the 64-bit tick range
    // (infinities included) the nearest end of it.
    static constexpr TimeSpan FromSeconds(double s) { return TimeSpan(TicksFrom(s * TicksPerSecond)); }
    static constexpr TimeSpan FromMinutes(double m) { return FromSeconds(m * 60); }
    static constexpr TimeSpan FromHours(double h) { return FromSeconds(h * 3600); }
    static constexpr TimeSpan FromDays(double d) { return FromSeconds(d * 86400); }

    constexpr std::int64_t Ticks() const { return ticks_; }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
    constexpr double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
    constexpr double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
    // Components, truncated toward zero like the parts of a duration.
    constexpr int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>((ticks_ / TicksPerHour) % 24); }
    constexpr int Minutes() const { return static_cast<int>((ticks_ / TicksPerMinute) % 60); }
    constexpr int Seconds() const { return static_cast<int>((ticks_ / TicksPerSecond) % 60); }

    constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(ticks_ + o.ticks_); }
    constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(ticks_ - o.ticks_); }
    constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
    constexpr auto operator<=>(const TimeSpan&) const = default;

    // `ticks` as a whole number of ticks, held to the 64-bit range as the From* forms are.
    static constexpr std::int64_t TicksFrom(double ticks) {
        // 2^63: the first double past the largest tick count. A plain cast of it, of anything larger or of
        // NaN is undefined.
        constexpr double kLimit = 9223372036854775808.0;
        if (ticks != ticks) return 0;
        if (ticks >= kLimit) return std::numeric_limits<std::int64_t>::max();
        if (ticks <= -kLimit) return std::numeric_limits<std::int64_t>::min();
        return static_cast<std::int64_t>(ticks);
    }

  private:
    std::int64_t ticks_ = 0;
};

}  // namespace platform
