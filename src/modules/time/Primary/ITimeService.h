#pragma once

#include <string>

#include "modules/time/Secondary/ITimeScheduled.h"
#include "platform/objects/Ref.h"

namespace modules::time::Primary {

// The game's day clock. Times of day and game durations are unified: hour × 100 + minute, 2400 a day.
class ITimeService {
  public:
    virtual ~ITimeService() = default;
    // The server clock in whole Unix seconds.
    [[nodiscard]] virtual int RealTime() const = 0;
    // The time of day as of the last tick.
    [[nodiscard]] virtual int GameTime() const = 0;
    virtual void Tick(float deltaTime) = 0;
    // Takes effect at the next tick.
    virtual void SetGameTime(int unifiedTime) = 0;
    virtual void AdvanceGameTime(int gameMinutes) = 0;
    [[nodiscard]] virtual std::string ToReadableGameTime(int gameTime) const = 0;
    virtual void Register(const platform::Ref<Secondary::ITimeScheduled>& timeScheduled) = 0;
    virtual void Unregister(const platform::Ref<Secondary::ITimeScheduled>& timeScheduled) = 0;
    [[nodiscard]] virtual int ConvertFromRealDurationToUnifiedDuration(float realDurationInSeconds) const = 0;
    [[nodiscard]] virtual float ConvertUnifiedDurationToRealSeconds(int unifiedDuration) const = 0;
};

}  // namespace modules::time::Primary
