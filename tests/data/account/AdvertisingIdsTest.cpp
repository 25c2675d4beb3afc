/*
 * Checks the advertising id, vendor id and description texts that AdvertisingIds derives from a
 * scripted device identity.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "data/account/AdvertisingIds.h"
#include "platform/device/FixedDeviceIdentity.h"

namespace data::account {
namespace {

TEST(AdvertisingIds, TheAdvertisingIdFallsBackToTheDeviceModel) {
    struct Case {
        const char* name;
        std::optional<std::string> id;
        bool limited;
        const char* expected;
    };
    // The id is used only when it is present, not empty and not limited. "ad-1" with tracking
    // limited gives "Pixel", just as an empty or missing id does.
    for (const Case& c :
         {Case{"an id", "ad-1", false, "ad-1"}, Case{"tracking limited", "ad-1", true, "Pixel"},
          Case{"an empty id", "", false, "Pixel"}, Case{"a failed lookup", std::nullopt, false, "Pixel"}}) {
        SCOPED_TRACE(c.name);
        platform::FixedDeviceIdentity device;
        device.deviceModel = "Pixel";
        device.advertisingId = c.id;
        device.adTrackingLimited = c.limited;
        EXPECT_EQ(AdvertisingIds::GetIDFA(&device), c.expected);
    }
    // Without a device there is no model to fall back to, so the result is empty text.
    EXPECT_EQ(AdvertisingIds::GetIDFA(nullptr), "");
}

TEST(AdvertisingIds, DeviceTexts) {
    platform::FixedDeviceIdentity device;
    device.deviceName = "Ana's phone";
    device.deviceModel = "Pixel";
    device.deviceUniqueIdentifier = "dev-9";
    // The description is the name and the model joined by one space.
    EXPECT_EQ(AdvertisingIds::DeviceDescription(&device), "Ana's phone Pixel");
    EXPECT_EQ(AdvertisingIds::GetIDFV(&device), "dev-9");
}

}  // namespace
}  // namespace data::account
