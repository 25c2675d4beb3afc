#pragma once

namespace modules::schedule {

// One daily window: a time t is inside when unifiedTimeStarts <= t < unifiedTimeEnds.
struct ScheduleTime {
    int unifiedTimeStarts = 0;
    int unifiedTimeEnds = 0;

    [[nodiscard]] bool Contains(int unifiedTime) const {
        return unifiedTimeStarts <= unifiedTime && unifiedTime < unifiedTimeEnds;
    }
    bool operator==(const ScheduleTime&) const = default;
};

}  // namespace modules::schedule
