/*
 * Tests the component that schedules local reminders when the player leaves the game, cancels them
 * on return, reports a notification that opened the game and hooks up push tokens. ApiRig places
 * it on a live object with a settable clock and a manager that records its calls. A typical test
 * fills the reminder lists or adds generators, runs the first frame through Start, then changes
 * focus and reads the manager's pending and scheduled lists. A static "sent" flag limits
 * scheduling to once per absence, so the rig resets it around each test.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/analytics_events/DesignEvent.h"
#include "core/messaging/EventRequestToken.h"
#include "core/messaging/LoginOkEvent.h"
#include "platform/log/LogCapture.h"
#include "services/notifications/LocalPushNotificationApi.h"
#include "services/notifications/LocalPushNotificationGenerator.h"
#include "services/notifications/NotificationsRig.h"
#include "services/notifications/PushTokenUploader.h"

using core::analytics_events::DesignEvent;
using platform::DateTime;
using platform::TimeSpan;
using platform::outside::LocalNotification;
using services::notifications::LocalPushNotificationApi;
using services::notifications::LocalPushNotificationGenerator;
using services::notifications::PendingNotification;
using services::notifications::PlayNotification;
using services::notifications::WakeUpNotification;

namespace {

// Lets a test supply a generator's output as a function, including one that throws. Without a
// function it yields nothing.
class TestGenerator : public LocalPushNotificationGenerator {
  public:
    std::function<std::vector<PendingNotification>()> generate;
    std::vector<PendingNotification> GenerateNotifications() override {
        return generate ? generate() : std::vector<PendingNotification>{};
    }
};

// Zero-padded and cut to the minute, so expected times can be written as plain strings such as
// "2024-03-10 22:30"; seconds are dropped from the comparison.
std::string Text(DateTime d) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", d.Year(), d.Month(), d.Day(), d.Hour(),
                  d.Minute());
    return text;
}

// title | subtitle | local delivery time | data
std::vector<std::string> Lines(const std::vector<LocalNotification>& notifications) {
    std::vector<std::string> lines;
    for (const auto& n : notifications)
        lines.push_back(n.title + " | " + n.subtitle + " | " + Text(n.deliveryTime) + " | " + n.data);
    return lines;
}

// A generated notification at a fixed local time. Title and tracking type vary, while the subtitle
// is always "sub", which is what the expected lines contain.
PendingNotification At(DateTime local, std::string title, std::string trackingType) {
    return PendingNotification(std::move(title), "sub", "ticker", std::move(trackingType), local, 0, false,
                               "");
}

// The component on a live object, the device two hours east of UTC at 22:30 local on 10 March 2024.
struct ApiRig : notificationstest::NotificationsRig {
    platform::Ref<platform::GameObject> object = rig.engine.world().CreateGameObject("Notifications");
    platform::Ref<LocalPushNotificationApi> api = object->AddComponent<LocalPushNotificationApi>();

    ApiRig() {
        // The flag is static and outlives the component, so a test that ended in the "sent" state
        // would stop the next one from scheduling. It is cleared here and again in the destructor.
        LocalPushNotificationApi::SetNotificationsSent(false);
        // At two hours east, 22:30 local is 20:30 UTC.
        clock->SetLocalUtcOffset(TimeSpan::FromHours(2));
        clock->SetLocalNow(DateTime(2024, 3, 10, 22, 30));
        // The bindings go into the scene container before anything is injected, as generators
        // added later register themselves through that container.
        api->InstallBindings(scene);
        scene.Inject(api);
    }
    ~ApiRig() { LocalPushNotificationApi::SetNotificationsSent(false); }

    // The first frame makes the component initialise its manager and handle an opening
    // notification. Anything that should affect this, such as refuseInitialize or OpenFrom, has to
    // be set before the call.
    void Start() { rig.Frame(); }

    platform::Ref<TestGenerator> AddGenerator(const std::string& name,
                                              std::function<std::vector<PendingNotification>()> generate) {
        auto generator = rig.engine.world().CreateGameObject(name)->AddComponent<TestGenerator>();
        generator->generate = std::move(generate);
        scene.Inject(generator);  // registers itself
        return generator;
    }

    // Registration is stored as Unix seconds in UTC, so the local offset is subtracted first:
    // 21:00 at +2 h is stored as 19:00 UTC.
    void RegisteredAtLocal(DateTime local) {
        user->first_session = static_cast<int>((local - clock->LocalUtcOffset()).ToUnixSeconds());
    }
};

}  // namespace

// Play reminders count whole days from the moment of leaving, so 1 and 3 days give 11 and 13 March
// at 22:30, and they are not moved out of the quiet hours. Wake-up reminders count from the
// registration day, 9 March: day 1 at 20:00 is 10 March and already past, day 2 at 06:00 is 11
// March. Generated notifications follow, in the order their generators registered, and those in
// the quiet hours are moved.
TEST(LocalPushNotificationApi, LeavingAt2230SchedulesRemindersAsIsAndMovesGeneratedOnesOutOfTheQuietHours) {
    ApiRig r;
    r.api->playNotifications = {{1, "NATIVE_PLAY_1_TITLE", "NATIVE_PLAY_1_TICKER", ""},
                                {3, "NATIVE_PLAY_3_TITLE", "NATIVE_PLAY_3_TICKER", ""}};
    r.api->wakeUpNotifications = {{1, 20, "NATIVE_WAKEUP_1_TITLE", "NATIVE_WAKEUP_1_TICKER", ""},
                                  {2, 6, "NATIVE_WAKEUP_2_TITLE", "NATIVE_WAKEUP_2_TICKER", ""}};
    r.RegisteredAtLocal(DateTime(2024, 3, 9, 21, 0));
    r.AddGenerator("Shop", [&] {
        return std::vector<PendingNotification>{
            PendingNotification(*r.clock, "Shop open", "Come in", "ticker", "SHOP", 3600.0, 4, true, ""),
        };
    });
    r.AddGenerator("Offers", [] {
        return std::vector<PendingNotification>{At(DateTime(2024, 3, 11, 15, 0), "Offer", "OFFER")};
    });
    r.Start();
    ASSERT_TRUE(r.manager().Initialized());
    // Starting cancels once by itself, clearing what an earlier run may have left, so the later
    // count is compared with this value.
    const int cancelsAtStart = r.manager().cancelAllCount;
    EXPECT_EQ(cancelsAtStart, 1);

    r.rig.engine.application().SetFocus(false);
    EXPECT_EQ(Lines(r.manager().pending),
              (std::vector<std::string>{
                  "Your salon misses you! | Your clients are waiting for a new look. Come back and open the "
                  "doors! | "
                  "2024-03-11 22:30 | ",
                  "The chairs are empty | Your stylists are ready. Come back and keep the salon growing. | "
                  "2024-03-13 22:30 | ",
                  // Day 1 at 20:00 is already past; day 2 at 06:00 keeps its hour.
                  "New styles to try | Level up your styles to attract clients with bigger wallets. | "
                  "2024-03-11 06:00 | ",
                  // 23:30 falls in the quiet hours: 08:30 the next morning.
                  "Shop open | Come in | 2024-03-11 08:30 | {\"TrackingType\":\"SHOP\"}",
                  "Offer | sub | 2024-03-11 15:00 | {\"TrackingType\":\"OFFER\"}",
              }));
    for (const auto& n : r.manager().pending) {
        EXPECT_EQ(n.smallIcon, "icon_small");
        EXPECT_EQ(n.largeIcon, "icon_large");
    }
    // The manager is also told of the focus change, apart from being asked to schedule.
    EXPECT_EQ(r.manager().focusChanges, (std::vector<bool>{false}));

    r.rig.engine.application().SetFocus(true);
    EXPECT_TRUE(r.manager().pending.empty());
    // Returning cancels once more. Notifications on display are dismissed twice in all, at the
    // start and now, while scheduled keeps its history of five although pending is empty.
    EXPECT_EQ(r.manager().cancelAllCount, cancelsAtStart + 1);
    EXPECT_EQ(r.manager().dismissAllCount, 2);
    EXPECT_EQ(r.manager().scheduled.size(), 5u);
}

// The first loss of focus schedules and sets the static flag; a second loss, the engine's own
// focus event and quitting then find it set and add nothing. Coming back clears the flag.
TEST(LocalPushNotificationApi, SchedulesOncePerAbsenceWhateverLeavesTheGame) {
    ApiRig r;
    r.api->playNotifications = {{1, "NATIVE_PLAY_1_TITLE", "NATIVE_PLAY_1_TICKER", ""}};
    r.Start();

    r.api->RefreshNotifications(true);  // focus lost
    r.api->RefreshNotifications(true);  // lost again, no focus between
    EXPECT_EQ(r.manager().scheduled.size(), 1u);

    r.rig.engine.application().SetFocus(false);  // the engine's own focus loss: already scheduled
    r.rig.engine.application().Quit();           // quitting right after schedules nothing more
    EXPECT_EQ(r.manager().scheduled.size(), 1u);
    // Forwarding focus to the manager does not depend on the flag: the engine's focus loss and the
    // quit are both passed on, though neither schedules.
    EXPECT_EQ(r.manager().focusChanges, (std::vector<bool>{false, false}));
    EXPECT_TRUE(LocalPushNotificationApi::notificationsSent());

    r.api->RefreshNotifications(false);  // back in the game
    r.api->RefreshNotifications(true);   // and away again
    EXPECT_EQ(r.manager().scheduled.size(), 2u);
    // Two were scheduled in total but one is pending, because the return between them cancelled
    // the first.
    EXPECT_EQ(r.manager().pending.size(), 1u);
}

// Quitting has to schedule by itself when no focus loss came first. The manager sees it as a loss
// of focus.
TEST(LocalPushNotificationApi, QuitWithoutAFocusLossSchedules) {
    ApiRig r;
    r.api->playNotifications = {{1, "NATIVE_PLAY_1_TITLE", "NATIVE_PLAY_1_TICKER", ""}};
    r.Start();
    r.rig.engine.application().Quit();
    EXPECT_EQ(r.manager().pending.size(), 1u);
    EXPECT_EQ(r.manager().focusChanges, (std::vector<bool>{false}));
}

// The registration instant is converted to the device's zone before the days are counted, so the
// delivery day depends on the zone when registration was near midnight.
TEST(LocalPushNotificationApi, WakeUpRemindersCountDaysFromTheRegistrationInTheDeviceZone) {
    // At +2 h the registration reads 01:30 on the 10th, so one day later is the 11th. At -5 h it
    // reads 18:30 on the 9th, so one day later is the 10th, and with local time at 07:00 the 20:00
    // reminder is ahead and the 06:00 one is past. At +2 h it is now 14:00: hour 14 on day 0 is
    // dropped, because delivery must be strictly later, and hour 15 is kept.
    struct Row {
        const char* name;
        // Fractional, to allow zones such as +9.5 h, where the registration reads 09:00 on the
        // 10th.
        double offsetHours;
        int daysFromRegister;
        int hour;
        std::optional<std::string> delivery;  // local; none: not scheduled
    };
    // Registered at 23:30 UTC on 9 March; now is 12:00 UTC on 10 March.
    const Row rows[] = {
        {"east: registered on the 10th", 2, 1, 20, "2024-03-11 20:00"},
        {"west: registered on the 9th", -5, 1, 20, "2024-03-10 20:00"},
        {"half-hour zone", 9.5, 1, 20, "2024-03-11 20:00"},
        {"west: early hour already past", -5, 1, 6, std::nullopt},
        {"exactly now is not later", 2, 0, 14, std::nullopt},
        {"later today", 2, 0, 15, "2024-03-10 15:00"},
        {"night hour stays in the quiet hours", 2, 2, 3, "2024-03-12 03:00"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ApiRig r;
        r.clock->SetLocalUtcOffset(TimeSpan::FromHours(row.offsetHours));
        // Sets the UTC instant instead of the local time, so the rows share one "now" and differ
        // in how the zone reads it.
        r.clock->SetUtcNow(DateTime(2024, 3, 10, 12, 0));
        r.user->first_session = static_cast<int>(DateTime(2024, 3, 9, 23, 30).ToUnixSeconds());
        r.api->wakeUpNotifications = {
            {row.daysFromRegister, row.hour, "NATIVE_WAKEUP_1_TITLE", "NATIVE_WAKEUP_1_TICKER", ""}};
        r.Start();
        r.rig.engine.application().SetFocus(false);
        if (row.delivery) {
            ASSERT_EQ(r.manager().pending.size(), 1u);
            EXPECT_EQ(Text(r.manager().pending[0].deliveryTime), *row.delivery);
        } else {
            EXPECT_TRUE(r.manager().pending.empty());
        }
    }
}

TEST(LocalPushNotificationApi, PlayerWithoutARegistrationTimeGetsNoWakeUpReminders) {
    ApiRig r;
    // Zero means that no registration time is known, and wake-up reminders have no day to count
    // from. The play reminder counts from now and is still scheduled, two days on at 22:30.
    r.user->first_session = 0;
    r.api->wakeUpNotifications = {{1, 20, "NATIVE_WAKEUP_1_TITLE", "NATIVE_WAKEUP_1_TICKER", ""}};
    r.api->playNotifications = {{2, "NATIVE_PLAY_1_TITLE", "NATIVE_PLAY_1_TICKER", ""}};
    r.Start();
    r.rig.engine.application().SetFocus(false);
    EXPECT_EQ(Lines(r.manager().pending),
              (std::vector<std::string>{
                  "Your salon misses you! | Your clients are waiting for a new look. Come back "
                  "and open the doors! | 2024-03-12 22:30 | "}));
}

// The number in a play reminder is read as minutes here: 3 moves 22:30 to 22:33 on the same day
// instead of three days ahead.
TEST(LocalPushNotificationApi, DevelopmentBuildsCountPlayRemindersInMinutes) {
    ApiRig r;
    r.rig.engine.application().build().isDevelopmentBuild = true;
    r.api->playNotifications = {{3, "NATIVE_PLAY_3_TITLE", "NATIVE_PLAY_3_TICKER", ""}};
    r.Start();
    r.rig.engine.application().SetFocus(false);
    ASSERT_EQ(r.manager().pending.size(), 1u);
    EXPECT_EQ(Text(r.manager().pending[0].deliveryTime), "2024-03-10 22:33");
}

// The manager refuses to initialise and is not asked again. Leaving must then schedule nothing,
// and starting and returning must cancel nothing.
TEST(LocalPushNotificationApi, UninitialisedManagerSchedulesAndCancelsNothing) {
    ApiRig r;
    r.manager().refuseInitialize = true;
    r.api->playNotifications = {{1, "NATIVE_PLAY_1_TITLE", "NATIVE_PLAY_1_TICKER", ""}};
    r.AddGenerator(
        "Shop", [] { return std::vector<PendingNotification>{At(DateTime(2024, 3, 11, 12, 0), "A", "A")}; });
    // Opened before Start, because the first of the two expected lines is written there and the
    // second on the return of focus. The line is logged even though no cancel reaches the manager.
    platform::LogCapture log;
    r.Start();
    EXPECT_EQ(r.manager().initializeCount, 1);
    r.rig.engine.application().SetFocus(false);
    r.rig.engine.application().SetFocus(true);
    EXPECT_TRUE(r.manager().scheduled.empty());
    EXPECT_EQ(r.manager().cancelAllCount, 0);
    EXPECT_EQ(log.Count("#LocalPush# Canceling previous scheduled notifications."), 2);
}

// Generators registered are First, Gone, Broken, Odd, Last and First again. Gone is destroyed
// before it is asked and two others throw, which leaves "first", "last", "first". One failing
// generator must not cost the others their notifications.
TEST(LocalPushNotificationApi, GeneratorsAreAskedInRegistrationOrderSkippingDestroyedAndFailingOnes) {
    ApiRig r;
    auto first = r.AddGenerator("First", [] {
        return std::vector<PendingNotification>{At(DateTime(2024, 3, 11, 9, 0), "first", "1")};
    });
    auto gone = r.AddGenerator("Gone", [] {
        return std::vector<PendingNotification>{At(DateTime(2024, 3, 11, 9, 0), "gone", "2")};
    });
    r.AddGenerator("Broken",
                   []() -> std::vector<PendingNotification> { throw std::runtime_error("no data yet"); });
    // Throws an int, so catching std::exception alone would not be enough. The log names the
    // generator's object and the thrown type.
    r.AddGenerator("Odd", []() -> std::vector<PendingNotification> { throw 7; });
    r.AddGenerator("Last", [] {
        return std::vector<PendingNotification>{At(DateTime(2024, 3, 11, 9, 0), "last", "4")};
    });
    r.api->SubscribeNotificationGenerator(first);  // a second registration: asked twice
    r.rig.engine.world().Destroy(*gone->gameObject());
    r.Start();

    platform::LogCapture log;
    r.rig.engine.application().SetFocus(false);
    std::vector<std::string> titles;
    for (const auto& n : r.manager().pending) titles.push_back(n.title);
    EXPECT_EQ(titles, (std::vector<std::string>{"first", "last", "first"}));
    EXPECT_TRUE(log.Contains("#LocalPush# Generator Broken threw std::runtime_error: no data yet"));
    EXPECT_TRUE(log.Contains("#LocalPush# Generator Odd threw int"));

    // Unsubscribing removes the first registration only.
    r.api->UnsubscribeNotificationGenerator(first);
    // The return clears the flag and the pending list, so the second departure asks the generators
    // again. With the first registration gone, the remaining one stands after Last and the order
    // becomes "last", "first".
    r.rig.engine.application().SetFocus(true);
    r.rig.engine.application().SetFocus(false);
    titles.clear();
    for (const auto& n : r.manager().pending) titles.push_back(n.title);
    EXPECT_EQ(titles, (std::vector<std::string>{"last", "first"}));
}

TEST(LocalPushNotificationApi, OpeningFromANotificationReportsItsTrackingTypeOnce) {
    ApiRig r;
    LocalNotification opened;
    opened.title = "Shop open";
    opened.data = R"({"TrackingType":"SHOP"})";
    // Set before the first frame, which is where a launch from a notification is reported.
    r.manager().OpenFrom(opened);
    r.Start();

    const auto clicks = r.rig.analytics->EventsOf<DesignEvent>();
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0]->Name, "SHOP");
    EXPECT_EQ(clicks[0]->Categories, (std::vector<std::string>{"NOTIFICATION_CLICK"}));
    // The parameters are present but empty, whereas the value is absent; the two are checked
    // separately because they are different states of an optional.
    ASSERT_TRUE(clicks[0]->Parameters.has_value());
    EXPECT_TRUE(clicks[0]->Parameters->empty());
    EXPECT_FALSE(clicks[0]->Value.has_value());

    // Leaving and returning without opening another notification must not report the first one
    // again.
    r.rig.engine.application().SetFocus(false);
    r.rig.engine.application().SetFocus(true);
    EXPECT_EQ(r.rig.analytics->EventsOf<DesignEvent>().size(), 1u);

    // Brought back from another notification: reported at the focus change.
    r.rig.engine.application().SetFocus(false);
    opened.data = R"({"TrackingType":"OFFER"})";
    r.manager().OpenFrom(opened);
    r.rig.engine.application().SetFocus(true);
    ASSERT_EQ(r.rig.analytics->EventsOf<DesignEvent>().size(), 2u);
    EXPECT_EQ(r.rig.analytics->EventsOf<DesignEvent>()[1]->Name, "OFFER");
}

TEST(LocalPushNotificationApi, OpenedNotificationWithoutATrackingTypeSendsNoClick) {
    // The rows cover no data, an empty type, a missing key, a number where text is expected, text
    // that does not parse and an array instead of an object. None may stop the start or send an
    // event.
    const char* rows[] = {
        "",  // a reminder carries no data
        R"({"TrackingType":""})",
        R"({"Other":"x"})",
        R"({"TrackingType":5})",
        "not json",
        R"(["TrackingType","SHOP"])",
    };
    for (const char* data : rows) {
        SCOPED_TRACE(data);
        ApiRig r;
        LocalNotification opened;
        opened.title = "Come back";
        opened.data = data;
        r.manager().OpenFrom(opened);
        r.Start();
        EXPECT_TRUE(r.rig.analytics->events.empty());
    }
}

// The push hook is not set up at the start but on a login or a token request. While it has failed,
// pushInitialized stays false and the next such event tries again; once it has succeeded, a
// further login must not add a second token handler.
TEST(LocalPushNotificationApi, PushHookUploadsNewTokensAndIsTriedAgainAfterAFailure) {
    ApiRig r;
    r.Start();
    EXPECT_FALSE(r.api->pushInitialized());
    // Makes just the first attempt to add a handler fail.
    r.push->failingHandlerAdds = 1;
    platform::LogCapture log;
    r.rig.bus->Notify(core::messaging::LoginOkEvent{});
    EXPECT_FALSE(r.api->pushInitialized());
    EXPECT_TRUE(log.ContainsSubstring(r.push->failureMessage));

    r.rig.bus->Notify(core::messaging::EventRequestToken{});
    ASSERT_TRUE(r.api->pushInitialized());
    r.rig.bus->Notify(core::messaging::LoginOkEvent{});
    EXPECT_EQ(r.push->TokenHandlerCount(), 1);

    // The reply is queued before the token arrives, so the upload finds an answer waiting.
    r.rig.http->EnqueueReply(R"({"result":1})");
    r.push->DeliverToken("tok-9");
    // The upload runs over several frames. The stored last-token key is the sign that it has
    // finished, so the frames run until the key exists.
    r.rig.FramesUntil(
        [&] { return r.prefs->HasKey(services::notifications::PushTokenUploader::kLastTokenKey); });
    EXPECT_EQ(r.TokenUploads(), 1);
    EXPECT_EQ(r.prefs->GetString("last_token", ""), "tok-9");
    // A device token must not end up in the component's log output, so each line with its prefix
    // is searched for it.
    for (const auto& line : log.Messages()) {
        if (line.starts_with("#LocalPush#")) {
            EXPECT_EQ(line.find("tok-9"), std::string::npos) << line;
        }
    }
}

TEST(LocalPushNotificationApi, DestructionDestroysTheManagerAndLetsGoOfThePushSdkAndTheBus) {
    ApiRig r;
    r.Start();
    r.rig.bus->Notify(core::messaging::LoginOkEvent{});
    ASSERT_EQ(r.push->TokenHandlerCount(), 1);
    // Holding the pointer keeps the component's memory valid after its object is destroyed, so its
    // released manager can still be checked.
    const auto held = r.api.Lock();  // memory kept past the destroy
    r.rig.engine.world().Destroy(*r.object);
    r.rig.Frame();
    EXPECT_EQ(r.manager().destroyCount, 1);
    EXPECT_EQ(held->Manager(), nullptr);
    EXPECT_EQ(r.push->TokenHandlerCount(), 0);
    EXPECT_EQ(r.push->MessageHandlerCount(), 0);
    // An event that would normally set up the push hook. The handler count stays at zero because
    // the component has left the bus.
    r.rig.bus->Notify(core::messaging::EventRequestToken{});
    EXPECT_EQ(r.push->TokenHandlerCount(), 0);
}

// Pins the manager's settings and its single channel, since a changed default would alter how
// reminders look and behave without failing any scheduling test.
TEST(LocalPushNotificationApi, CreatesTheManagerWithItsDefaultsAndTheOneChannel) {
    ApiRig r;
    r.Start();
    r.rig.Frame(2);
    const auto& m = r.manager();
    EXPECT_TRUE(m.settings.queueNotifications);
    EXPECT_TRUE(m.settings.clearOnForegroundAndReschedule);
    EXPECT_TRUE(m.settings.automaticBadging);
    ASSERT_EQ(m.channels.size(), 1u);
    const auto& c = m.channels[0];
    EXPECT_EQ(c.id, "DEFAULT");
    EXPECT_EQ(c.name, "Default Game Channel");
    EXPECT_EQ(c.description, "Generic notifications");
    EXPECT_EQ(c.style, platform::outside::NotificationChannel::Style::Popup);
    EXPECT_EQ(c.privacy, platform::outside::NotificationChannel::Privacy::Public);
    EXPECT_TRUE(c.showsBadge);
    EXPECT_FALSE(c.showLights);
    EXPECT_TRUE(c.vibrates);
    EXPECT_EQ(c.priority, platform::outside::NotificationChannel::Priority::Normal);
    EXPECT_TRUE(c.vibrationPattern.empty());
    EXPECT_EQ(m.updateCount, 3);  // the manager's own frame work, from the first frame on
}

// The reminder texts live in the "NATIVE" sheet of every language.
TEST(LocalPushNotificationApi, EveryLanguageHasTheReminderTexts) {
    // Title and ticker keys for three play reminders and two wake-up reminders. A new reminder
    // text should be added to this list, or its translations go unchecked.
    const char* keys[] = {"NATIVE_PLAY_1_TITLE",   "NATIVE_PLAY_1_TICKER",   "NATIVE_PLAY_3_TITLE",
                          "NATIVE_PLAY_3_TICKER",  "NATIVE_PLAY_7_TITLE",    "NATIVE_PLAY_7_TICKER",
                          "NATIVE_WAKEUP_1_TITLE", "NATIVE_WAKEUP_1_TICKER", "NATIVE_WAKEUP_2_TITLE",
                          "NATIVE_WAKEUP_2_TICKER"};
    // Reads the real localization assets and not a fixture, so a text missing from a language
    // fails here.
    platform::Localization tables(std::filesystem::path(SALON_ASSETS_DIR) / "localization");
    for (const auto code :
         {platform::LanguageCode::EN, platform::LanguageCode::ES, platform::LanguageCode::JA}) {
        // Must succeed before the lookups, which would otherwise not be testing the language named
        // by code.
        ASSERT_TRUE(tables.SwitchLanguage(code));
        for (const char* key : keys) EXPECT_TRUE(tables.Has(key, LocalPushNotificationApi::kSheet)) << key;
    }
}
