#pragma once

#include <vector>

#include "modules/time/TimeSchedule.h"

namespace modules::time::Secondary {

// A scene element that is on during daily windows. It keeps its own on/off state: on in
// OnTimeScheduleStart, off in OnTimeScheduleFinish. Its owner, not the clock, initialises and disposes it.
class ITimeScheduled {
  public:
    virtual ~ITimeScheduled() = default;
    [[nodiscard]] virtual const std::vector<TimeSchedule>& Schedule() const = 0;
    [[nodiscard]] virtual bool IsOnSchedule() const = 0;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    virtual void OnTimeScheduleStart(int unifiedTime) = 0;
    virtual void OnTimeScheduleFinish(int unifiedTime) = 0;
};

}  // namespace modules::time::Secondary
