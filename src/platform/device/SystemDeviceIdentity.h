#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/device/IDeviceIdentity.h"

namespace platform {

class IPreferences;

// The identity of the machine the game runs on: its host name, its operating system and hardware as the
// model, and a random identifier made on the first start and kept in the preferences. A desktop has no
// advertising-identifier service, so the lookup answers none.
class SystemDeviceIdentity : public IDeviceIdentity {
  public:
    // The preference that keeps the device's identifier.
    static constexpr const char* kUniqueIdentifierKey = "DEVICE_UNIQUE_ID";

    // Reads the identifier, or makes and stores one; without preferences it lasts for this run only.
    explicit SystemDeviceIdentity(std::shared_ptr<IPreferences> preferences);

    [[nodiscard]] std::string DeviceName() const override { return name_; }
    [[nodiscard]] std::string DeviceModel() const override { return model_; }
    [[nodiscard]] std::string DeviceUniqueIdentifier() const override { return uniqueIdentifier_; }
    [[nodiscard]] std::optional<std::string> AdvertisingId() const override { return std::nullopt; }
    [[nodiscard]] bool IsAdTrackingLimited() const override { return false; }

  private:
    std::string name_;
    std::string model_;
    std::string uniqueIdentifier_;
};

}  // namespace platform
