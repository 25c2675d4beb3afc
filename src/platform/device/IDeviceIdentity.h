#pragma once

#include <optional>
#include <string>

namespace platform {

// What the device tells about itself: its names, its stable identifier and the advertising identifier
// with the user's ad-tracking choice.
class IDeviceIdentity {
  public:
    virtual ~IDeviceIdentity() = default;

    [[nodiscard]] virtual std::string DeviceName() const = 0;
    [[nodiscard]] virtual std::string DeviceModel() const = 0;
    [[nodiscard]] virtual std::string DeviceUniqueIdentifier() const = 0;
    // None when the lookup fails.
    [[nodiscard]] virtual std::optional<std::string> AdvertisingId() const = 0;
    [[nodiscard]] virtual bool IsAdTrackingLimited() const = 0;
};

}  // namespace platform
