#include "platform/device/SystemDeviceClock.h"

#include <chrono>
#include <ctime>

namespace platform {

DateTime SystemDeviceClock::UtcNow() const {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    const auto ticks =
        std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(sinceEpoch)
            .count();
    return DateTime(DateTime::UnixEpochTicks + ticks);
}

TimeSpan SystemDeviceClock::LocalUtcOffset() const { return LocalUtcOffsetAt(UtcNow()); }

TimeSpan SystemDeviceClock::LocalUtcOffsetAt(DateTime utc) const {
    const std::time_t when = static_cast<std::time_t>(utc.ToUnixSeconds());
    std::tm local{};
    if (localtime_r(&when, &local) == nullptr) return TimeSpan();
    return TimeSpan(static_cast<std::int64_t>(local.tm_gmtoff) * TimeSpan::TicksPerSecond);
}

}  // namespace platform
