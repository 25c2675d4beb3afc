#pragma once

#include <optional>
#include <string>

#include "platform/device/IDeviceIdentity.h"

namespace platform {

// The device identity of a machine without a phone's services: fixed values that tests and the headless
// game set as they need. The advertising lookup answers `advertisingId` (none: a failed lookup).
class FixedDeviceIdentity : public IDeviceIdentity {
  public:
    std::string deviceName = "headless";
    std::string deviceModel = "desktop";
    std::string deviceUniqueIdentifier;
    std::optional<std::string> advertisingId;
    bool adTrackingLimited = false;

    [[nodiscard]] std::string DeviceName() const override { return deviceName; }
    [[nodiscard]] std::string DeviceModel() const override { return deviceModel; }
    [[nodiscard]] std::string DeviceUniqueIdentifier() const override { return deviceUniqueIdentifier; }
    [[nodiscard]] std::optional<std::string> AdvertisingId() const override { return advertisingId; }
    [[nodiscard]] bool IsAdTrackingLimited() const override { return adTrackingLimited; }
};

}  // namespace platform
