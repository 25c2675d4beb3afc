#pragma once

#include <string>

namespace platform {
class IDeviceIdentity;
}

namespace data::account {

// The device identifiers the account calls send.
class AdvertisingIds {
  public:
    // The advertising id; the device model when the user limits ad tracking, when the id is empty or when
    // the lookup fails. Empty without a device identity.
    [[nodiscard]] static std::string GetIDFA(const platform::IDeviceIdentity* device);
    // The device's unique identifier; empty without a device identity.
    [[nodiscard]] static std::string GetIDFV(const platform::IDeviceIdentity* device);
    // Device name, one blank, device model.
    [[nodiscard]] static std::string DeviceDescription(const platform::IDeviceIdentity* device);
};

}  // namespace data::account
