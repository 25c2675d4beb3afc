/*
 * Compares the reported device names with uname and follows the made identifier into the
 * preferences that keep it. Short-lived identity objects share one preferences object, so an
 * identifier that comes back unchanged can only have been read from there.
 */
#include <gtest/gtest.h>
#include <sys/utsname.h>

#include <memory>
#include <string>

#include "platform/device/SystemDeviceIdentity.h"
#include "platform/log/LogCapture.h"
#include "platform/prefs/MemoryPreferences.h"

namespace platform {
namespace {

TEST(SystemDeviceIdentity, NamesTheMachineAndHasNoAdvertisingId) {
    utsname system{};
    ASSERT_EQ(uname(&system), 0);
    const SystemDeviceIdentity device(std::make_shared<MemoryPreferences>());
    EXPECT_EQ(device.DeviceName(), system.nodename);
    EXPECT_EQ(device.DeviceModel(), std::string(system.sysname) + " " + system.machine);
    EXPECT_EQ(device.AdvertisingId(), std::nullopt);
    EXPECT_FALSE(device.IsAdTrackingLimited());
}

TEST(SystemDeviceIdentity, IdentifierIsMadeOnceAndKeptInThePreferences) {
    const auto preferences = std::make_shared<MemoryPreferences>();
    const std::string first = SystemDeviceIdentity(preferences).DeviceUniqueIdentifier();
    EXPECT_EQ(first.size(), 32u);
    EXPECT_EQ(preferences->GetString(SystemDeviceIdentity::kUniqueIdentifierKey, ""), first);
    EXPECT_EQ(SystemDeviceIdentity(preferences).DeviceUniqueIdentifier(), first);
    // Another preferences object leads to another identifier on the same machine, so the value
    // does not depend on the machine alone.
    EXPECT_NE(SystemDeviceIdentity(std::make_shared<MemoryPreferences>()).DeviceUniqueIdentifier(), first);
    // Without preferences an identifier of the usual length is still made.
    EXPECT_EQ(SystemDeviceIdentity(nullptr).DeviceUniqueIdentifier().size(), 32u);
}

TEST(SystemDeviceIdentity, MalformedStoredIdentifierIsReplacedWithAWarning) {
    const auto preferences = std::make_shared<MemoryPreferences>();
    preferences->SetString(SystemDeviceIdentity::kUniqueIdentifierKey, "../not an id");
    // Built before the identifier is asked for, so that the warning falls within the capture.
    LogCapture log;
    const std::string made = SystemDeviceIdentity(preferences).DeviceUniqueIdentifier();
    EXPECT_EQ(made.size(), 32u);
    // The new identifier overwrites the malformed text, so a later read finds a valid one.
    EXPECT_EQ(preferences->GetString(SystemDeviceIdentity::kUniqueIdentifierKey, ""), made);
    EXPECT_TRUE(log.Contains("#Device# The stored device identifier is malformed; a new one is made."));
}

}  // namespace
}  // namespace platform
