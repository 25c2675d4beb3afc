// The test notification generator placed beside the notification component: its two notifications are
// collected when the player leaves, due 5 and 10 seconds later, and moved out of the quiet hours.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "devtools/cheats/TestNotificationGenerator.h"
#include "platform/log/LogCapture.h"
#include "services/notifications/LocalPushNotificationApi.h"
#include "services/notifications/NotificationsRig.h"

namespace {

using devtools::cheats::TestNotificationGenerator;
using platform::DateTime;
using platform::TimeSpan;
using Lines = std::vector<std::string>;

// The base rig is built first, so its scene container, engine and clock exist when these members
// use them.
struct GeneratorRig : notificationstest::NotificationsRig {
    platform::DiContainer game{&scene};
    platform::Ref<services::notifications::LocalPushNotificationApi> api =
        rig.engine.world()
            .CreateGameObject("Notifications")
            ->AddComponent<services::notifications::LocalPushNotificationApi>();
    platform::Ref<TestNotificationGenerator> generator =
        rig.engine.world().CreateGameObject("TestNotifications")->AddComponent<TestNotificationGenerator>();

    explicit GeneratorRig(DateTime localNow) {
        // The flag is static and outlives a rig. It is cleared here and again in the destructor,
        // so no test starts with the state another one left.
        services::notifications::LocalPushNotificationApi::SetNotificationsSent(false);
        // With an offset of zero the local time and UTC agree, so the times read back can be
        // compared with `localNow` directly.
        clock->SetLocalUtcOffset(TimeSpan::FromHours(0));
        clock->SetLocalNow(localNow);
        // The component adds its own bindings before the container is finalized; both components
        // are injected after that, and one frame runs before the test goes on.
        api->InstallBindings(game);
        game.Finalize();
        game.Inject(api);
        game.Inject(generator);
        rig.Frame();
    }
    ~GeneratorRig() { services::notifications::LocalPushNotificationApi::SetNotificationsSent(false); }

    // The generated notifications scheduled on leaving: tracking data, title, subtitle and local time.
    Lines LeaveAndRead() {
        // Losing the focus stands for the player leaving. The pending list is read straight
        // afterwards, without another frame.
        rig.engine.application().SetFocus(false);
        Lines lines;
        for (const auto& n : manager().pending) {
            // Entries without tracking data are passed over, so the lines hold just those that
            // carry some.
            if (n.data.empty()) continue;
            // "10:00:05" needs eight characters and the terminator, which fits in the 16.
            char time[16];
            std::snprintf(time, sizeof time, "%02d:%02d:%02d", n.deliveryTime.Hour(), n.deliveryTime.Minute(),
                          n.deliveryTime.Second());
            lines.push_back(n.data + " | " + n.title + " | " + n.subtitle + " | " + time);
        }
        return lines;
    }
};

TEST(TestNotificationGeneratorTest, LeavingSchedulesItsTwoNotificationsFiveAndTenSecondsLater) {
    // The capture starts before the rig, so it covers the setup as well as the leaving.
    platform::LogCapture log;
    GeneratorRig r(DateTime(2024, 3, 10, 10, 0));
    // From 10:00:00 the first is due at 10:00:05 and the second at 10:00:10, listed in that order.
    EXPECT_EQ(r.LeaveAndRead(), (Lines{"{\"TrackingType\":\"TEST_0\"} | TITLE_0 | SUBTITLE_0 | 10:00:05",
                                       "{\"TrackingType\":\"TEST_1\"} | TITLE_1 | SUBTITLE_1 | 10:00:10"}));
    EXPECT_TRUE(log.Contains("#LocalPush# Generating test notifications."));
}

TEST(TestNotificationGeneratorTest, TheRecordsCarryTheirTextsAndLeaveTheQuietHours) {
    GeneratorRig r(DateTime(2024, 3, 10, 23, 30));
    // The generator is asked directly here, without a loss of focus, so the dates are seen on its
    // own records before any scheduling.
    const auto notifications = r.generator->GenerateNotifications();
    // A wrong count ends the test here, before the loop indexes the list.
    ASSERT_EQ(notifications.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        const auto& n = notifications[static_cast<std::size_t>(i)];
        const auto suffix = std::to_string(i);
        EXPECT_EQ(n.tickerText, "DESCRIPTION_" + suffix);
        EXPECT_EQ(n.trackingType, "TEST_" + suffix);
        EXPECT_EQ(n.imageUrl, "IMAGEURL_" + suffix);
        EXPECT_EQ(n.dictionaryId, -1);
        EXPECT_FALSE(n.isInDictionary);
        // 23:30 lies in the quiet hours: the next morning at 08:30, the seconds kept.
        EXPECT_EQ(n.date.Day(), 11);
        EXPECT_EQ(n.date.Hour(), 8);
        EXPECT_EQ(n.date.Minute(), 30);
        // The start time has no seconds, so the delay alone shows: 5 * (0 + 1) = 5 for the first
        // record, 5 * (1 + 1) = 10 for the second.
        EXPECT_EQ(n.date.Second(), 5 * (i + 1));
    }
}

}  // namespace
