#include "core/time/TestUtil.h"

namespace core {

std::int64_t TestUtil::UnixTimestampFromDateTime(const platform::DateTime& date) {
    // Integer division truncates toward zero, before the epoch too.
    return (date.Ticks() - platform::DateTime::UnixEpochTicks) / platform::TimeSpan::TicksPerSecond;
}

}  // namespace core
