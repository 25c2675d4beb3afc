/*
 * Reads the system clock and the local time zone and converts both to tick-based values.
 */
#include "data/server/SystemDeviceClock.h"

#include <chrono>
#include <ctime>

namespace data::server {

platform::DateTime SystemDeviceClock::UtcNow() const {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    // A tick is 100 nanoseconds, so one second gives 10,000,000.
    const auto ticks = std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(
                           sinceEpoch)
                           .count();
    return platform::DateTime(platform::DateTime::UnixEpochTicks + ticks);
}

platform::TimeSpan SystemDeviceClock::LocalUtcOffset() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // A failed conversion reports a zero offset. Otherwise tm_gmtoff holds seconds east of UTC,
    // such as 3600 for +1:00.
    if (localtime_r(&now, &local) == nullptr) return platform::TimeSpan();
    return platform::TimeSpan(static_cast<std::int64_t>(local.tm_gmtoff) * platform::TimeSpan::TicksPerSecond);
}

}  // namespace data::server
