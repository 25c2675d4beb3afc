#pragma once

namespace modules::time::Secondary {

// Hears one call per clock tick that changed the minute, for the largest unit that changed; the argument
// is the new game time (unified).
class ITimeEventsListener {
  public:
    virtual ~ITimeEventsListener() = default;
    virtual void OnGameMinuteElapsed(int unifiedTime) = 0;
    virtual void OnGameHourElapsed(int unifiedTime) = 0;
    virtual void OnGameDayElapsed(int unifiedTime) = 0;
};

}  // namespace modules::time::Secondary
