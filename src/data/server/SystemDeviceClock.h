#pragma once

#include "data/server/IDeviceClock.h"

namespace data::server {

// The operating system's clock and time zone.
class SystemDeviceClock : public IDeviceClock {
public:
    [[nodiscard]] platform::DateTime UtcNow() const override;
    [[nodiscard]] platform::TimeSpan LocalUtcOffset() const override;
};

}  // namespace data::server
