/*
 * Reads identifiers from an optional device identity, with an empty string for a null device.
 */
#include "data/account/AdvertisingIds.h"

#include "platform/device/IDeviceIdentity.h"

namespace data::account {

std::string AdvertisingIds::GetIDFA(const platform::IDeviceIdentity* device) {
    if (!device) return {};
    // The limit is checked before the advertising id is requested, so the id is not even read for
    // a user who limits tracking.
    if (device->IsAdTrackingLimited()) return device->DeviceModel();
    const auto id = device->AdvertisingId();
    return id && !id->empty() ? *id : device->DeviceModel();
}

std::string AdvertisingIds::GetIDFV(const platform::IDeviceIdentity* device) {
    return device ? device->DeviceUniqueIdentifier() : std::string();
}

std::string AdvertisingIds::DeviceDescription(const platform::IDeviceIdentity* device) {
    return device ? device->DeviceName() + " " + device->DeviceModel() : std::string();
}

}  // namespace data::account
