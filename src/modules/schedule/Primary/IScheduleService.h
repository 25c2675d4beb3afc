#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "modules/schedule/ScheduleModel.h"

namespace modules::schedule::Primary {

// Typed daily schedules driven by the game clock's events: reports when the clock enters or leaves a
// type's windows, and answers whether a window is active at a time.
class IScheduleService {
  public:
    using Entries = std::map<std::string, std::shared_ptr<ScheduleModel>>;

    virtual ~IScheduleService() = default;
    // One entry per type value that has a record; value 0 stands for no type.
    virtual void Initialize(const std::vector<int>& scheduleTypes) = 0;
    virtual void Dispose() = 0;
    virtual void OnGameMinuteElapsed(int unifiedTime) = 0;
    virtual void OnGameHourElapsed(int unifiedTime) = 0;
    virtual void OnGameDayElapsed(int unifiedTime) = 0;
    [[nodiscard]] virtual bool IsScheduleEventActive(const std::string& scheduleType,
                                                     int unifiedTime) const = 0;
    // The margins widen every window as plain numbers: start - preTime <= t < end + postTime.
    [[nodiscard]] virtual bool IsScheduleEventActive(const std::string& scheduleType, int unifiedTime,
                                                     int preTime, int postTime) const = 0;
    // Logs and answers none for a type without an entry.
    [[nodiscard]] virtual std::shared_ptr<ScheduleModel> GetScheduleModel(
        const std::string& scheduleType) const = 0;
    [[nodiscard]] virtual const Entries& ScheduleEntries() const = 0;
};

}  // namespace modules::schedule::Primary
