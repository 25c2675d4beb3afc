#pragma once

#include "platform/values/DateTime.h"
#include "platform/values/TimeSpan.h"

namespace platform {

// The device's own wall clock and time zone, which the player can set to anything; only the server clock
// corrects the time. Local times are plain DateTimes holding the local wall-clock reading.
class IDeviceClock {
  public:
    virtual ~IDeviceClock() = default;
    [[nodiscard]] virtual DateTime UtcNow() const = 0;
    // Local time minus UTC at this moment (+5:30 east of Greenwich, -3:00 west).
    [[nodiscard]] virtual TimeSpan LocalUtcOffset() const = 0;
    // Local time minus UTC at the given UTC instant, which differs from now across a daylight-saving
    // change; a zone with one fixed offset answers LocalUtcOffset().
    [[nodiscard]] virtual TimeSpan LocalUtcOffsetAt(DateTime utc) const {
        (void)utc;
        return LocalUtcOffset();
    }

    [[nodiscard]] DateTime LocalNow() const { return UtcNow() + LocalUtcOffset(); }
    [[nodiscard]] DateTime ToLocalTime(DateTime utc) const { return utc + LocalUtcOffsetAt(utc); }
};

}  // namespace platform
