#pragma once

#include "platform/device/IDeviceClock.h"

namespace platform {

// The operating system's clock and time zone.
class SystemDeviceClock : public IDeviceClock {
  public:
    [[nodiscard]] DateTime UtcNow() const override;
    [[nodiscard]] TimeSpan LocalUtcOffset() const override;
    [[nodiscard]] TimeSpan LocalUtcOffsetAt(DateTime utc) const override;
};

}  // namespace platform
