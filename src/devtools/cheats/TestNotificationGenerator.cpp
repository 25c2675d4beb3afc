/*
 * Builds a small fixed batch of numbered local push notifications on request, timed from the
 * device clock that injection supplies. Injection has to come first, since the batch is empty
 * without that clock.
 */
#include "devtools/cheats/TestNotificationGenerator.h"

#include <string>

#include "platform/device/IDeviceClock.h"
#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"
#include "services/notifications/LocalPushNotificationApi.h"

namespace devtools::cheats {

using services::notifications::PendingNotification;

void TestNotificationGenerator::Inject(platform::DiContainer& container) {
    if (const auto api = container.TryResolve<services::notifications::LocalPushNotificationApi>())
        InjectDependencies(api);
    deviceClock_ = container.TryResolve<platform::IDeviceClock>();
}

std::vector<PendingNotification> TestNotificationGenerator::GenerateNotifications() {
    platform::Log::Info("#LocalPush# Generating test notifications.");
    if (!deviceClock_) {
        platform::Log::Warning("#LocalPush# No device clock: no test notifications");
        return {};
    }
    std::vector<PendingNotification> notifications;
    for (int i = 0; i < kCount; ++i) {
        const auto n = std::to_string(i);
        // The texts count from 0 but the delay from 1, so nothing is due at once: i = 0 gives
        // "TITLE_0" at 5.0 seconds, i = 1 gives "TITLE_1" at 10.0.
        notifications.emplace_back(*deviceClock_, "TITLE_" + n, "SUBTITLE_" + n, "DESCRIPTION_" + n,
                                   "TEST_" + n, 5.0 * (i + 1), -1, false, "IMAGEURL_" + n);
    }
    return notifications;
}

}  // namespace devtools::cheats
