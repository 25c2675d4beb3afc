#pragma once

#include "platform/values/DateTime.h"
#include "platform/values/TimeSpan.h"

namespace data::server {

// The device's own wall clock, which the player can set to anything; only the server clock corrects it.
class IDeviceClock {
public:
    virtual ~IDeviceClock() = default;
    [[nodiscard]] virtual platform::DateTime UtcNow() const = 0;
    // Local time minus UTC at this moment (+5:30 east of Greenwich, -3:00 west).
    [[nodiscard]] virtual platform::TimeSpan LocalUtcOffset() const = 0;
};

}  // namespace data::server
