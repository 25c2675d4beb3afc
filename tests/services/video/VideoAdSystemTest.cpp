/*
 * Tests the rewarded video system together with its one ad network adapter, over a scripted SDK
 * and a clock set by hand. VideoRig wires both components in one engine world; a test then
 * initialises the system, raises SDK signals such as available, opened, rewarded and closed, and
 * reads the callbacks, the counter, the analytics and the bus. The system holds the daily cap, the
 * provider order and the single running show, while the adapter turns SDK signals into results and
 * bus messages. A show needs Initialize first and an available video after it, so most tests begin
 * with those two steps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/analytics_events/CapturingAnalyticsProvider.h"
#include "core/analytics_events/DesignEvent.h"
#include "core/analytics_events/VideoAdEvent.h"
#include "core/messaging/MessageBus.h"
#include "data/account/UserModel.h"
#include "data/gamedata/ConfigurationStaticModel.h"
#include "data/gamedata/TemplateGameStaticModel.h"
#include "data/server/IDeviceClock.h"
#include "data/server/ServerTimeController.h"
#include "platform/engine/Engine.h"
#include "platform/outside/ScriptedAdNetworkSdk.h"
#include "platform/prefs/MemoryPreferences.h"
#include "platform/subscription/Subscription.h"
#include "services/video/AdNetworkSettings.h"
#include "services/video/AdNetworkVideoProvider.h"
#include "services/video/VideoAdSystem.h"
#include "services/video/VideoBusEvents.h"

namespace services::video {
namespace {

using Action = core::analytics_events::VideoAdEvent::VIDEO_AD_EVENT_ACTION;

// The time stands still until a test assigns now, so crossing midnight is a plain assignment. The
// zero offset makes local time equal to UTC.
class SettableClock : public data::server::IDeviceClock {
  public:
    platform::DateTime UtcNow() const override { return now; }
    platform::TimeSpan LocalUtcOffset() const override { return {}; }
    platform::DateTime now = platform::DateTime(2025, 3, 1, 12);
};

// The system with the one adapter over the scripted SDK; the server clock follows the device clock.
struct VideoRig {
    // The members declared below are already built when this body runs. It fills in the
    // configuration and the user before handing them to the components, and leaves Initialize to
    // the test, so that stored preferences and the clock can still be set.
    explicit VideoRig(int cap = 3, std::vector<std::string> order = {"IronSource"}) {
        config->video_ads_enabled = true;
        config->max_daily_video_ads = cap;
        config->video_ad_providers_order = std::move(order);
        gameData->config.Set("config", config);
        user->id_user = "u-1";
        auto object = engine.world().CreateGameObject("Video");
        adapter = object->AddComponent<AdNetworkVideoProvider>();
        system = object->AddComponent<VideoAdSystem>();
        AdNetworkVideoProvider::Collaborators adapterParts;
        adapterParts.settings =
            std::make_shared<AdNetworkSettings>(AdNetworkSettings{"android-key", "ios-key"});
        adapterParts.user = user;
        adapterParts.analytics = analytics;
        adapterParts.bus = bus;
        adapterParts.sdk = sdk;
        adapter->SetCollaborators(adapterParts);
        // The empty first slot is deliberate: every test using the rig also checks that the system
        // steps over a missing provider to reach the adapter.
        system->adProviders = {platform::Ref<VideoAdProvider>(), adapter};
        system->SetCollaborators({user, gameData, serverTime, analytics, preferences});
    }

    // Actions are returned as integers, which lets a failed comparison print them.
    std::vector<int> VideoActions() const {
        std::vector<int> actions;
        for (const auto* e : analytics->EventsOf<core::analytics_events::VideoAdEvent>())
            actions.push_back(static_cast<int>(e->action));
        return actions;
    }

    platform::Engine engine;
    // Must stay above serverTime, whose initialiser takes this clock; members are built in the
    // order they are declared.
    std::shared_ptr<SettableClock> clock = std::make_shared<SettableClock>();
    std::shared_ptr<core::messaging::MessageBus> bus = std::make_shared<core::messaging::MessageBus>();
    // The elapsed-time source always returns 0, so server time moves only when the test sets the
    // clock.
    std::shared_ptr<data::server::ServerTimeController> serverTime =
        std::make_shared<data::server::ServerTimeController>(nullptr, clock, [] { return 0.0f; });
    std::shared_ptr<data::gamedata::ConfigurationStaticModel> config =
        std::make_shared<data::gamedata::ConfigurationStaticModel>();
    std::shared_ptr<data::gamedata::TemplateGameStaticModel> gameData =
        std::make_shared<data::gamedata::TemplateGameStaticModel>();
    std::shared_ptr<data::account::UserModel> user = std::make_shared<data::account::UserModel>();
    std::shared_ptr<core::analytics_events::CapturingAnalyticsProvider> analytics =
        std::make_shared<core::analytics_events::CapturingAnalyticsProvider>();
    std::shared_ptr<platform::MemoryPreferences> preferences =
        std::make_shared<platform::MemoryPreferences>();
    std::shared_ptr<platform::outside::ScriptedAdNetworkSdk> sdk =
        std::make_shared<platform::outside::ScriptedAdNetworkSdk>();
    platform::Ref<AdNetworkVideoProvider> adapter;
    platform::Ref<VideoAdSystem> system;
};

TEST(VideoAdSystem, TheDailyCounterResetsOnAnotherServerDayOfTheYearOnlyAtInitialisation) {
    struct Case {
        const char* name;
        platform::DateTime stored;
        platform::DateTime now;
        bool resets;
    };
    // 1 March is day 60 in both 2025 and 2026, so the first case fails if the day number is
    // compared without the year. The last case is 23 hours 50 minutes apart and still must not
    // reset, so elapsed time is not the measure either.
    const std::vector<Case> cases = {
        {"same day of year, another year", platform::DateTime(2025, 3, 1), platform::DateTime(2026, 3, 1),
         true},
        {"next day", platform::DateTime(2025, 2, 9), platform::DateTime(2025, 2, 10), true},
        {"same day, morning and night", platform::DateTime(2025, 2, 10, 0, 5),
         platform::DateTime(2025, 2, 10, 23, 55), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        VideoRig rig;
        // Stored as Unix seconds in an int; 1 March 2025 is 1740787200, which still fits in 32
        // bits.
        rig.preferences->SetInt(VideoAdSystem::LAST_RESET_DATE, static_cast<int>(c.stored.ToUnixSeconds()));
        rig.preferences->SetInt(VideoAdSystem::WATCHED_VIDEOS, 2);
        rig.clock->now = c.now;
        rig.system->Initialize();
        EXPECT_EQ(rig.system->watchedVideos(), c.resets ? 0 : 2);
    }
    {
        SCOPED_TRACE("a first start never resets, and midnight during a run changes nothing");
        VideoRig rig;
        // No reset date is stored here. The count of 3 must therefore survive the first start,
        // which only writes the current time as the date to compare with later.
        rig.preferences->SetInt(VideoAdSystem::WATCHED_VIDEOS, 3);
        rig.clock->now = platform::DateTime(2025, 2, 10, 23, 59);
        rig.system->Initialize();
        EXPECT_EQ(rig.system->watchedVideos(), 3);
        EXPECT_EQ(rig.preferences->GetInt(VideoAdSystem::LAST_RESET_DATE, 0),
                  static_cast<int>(rig.clock->now.ToUnixSeconds()));
        // Two minutes later, but on the next day. The counter stays at 3 because the date is
        // compared in Initialize and nowhere in between.
        rig.clock->now = platform::DateTime(2025, 2, 11, 0, 1);
        rig.sdk->RaiseAvailable();
        EXPECT_FALSE(rig.system->IsVideoAvailable()) << "still yesterday's cap of 3";
        // The second Initialize sees 10 February stored and 11 February on the clock, so the count
        // drops to 0 and the video becomes available again under the cap.
        rig.system->Initialize();
        EXPECT_EQ(rig.system->watchedVideos(), 0);
        EXPECT_TRUE(rig.system->IsVideoAvailable());
    }
}

TEST(VideoAdSystem, TheCapRefusesShowsAndPreloads) {
    VideoRig rig(3);
    rig.preferences->SetInt(VideoAdSystem::WATCHED_VIDEOS, 3);
    rig.system->Initialize();
    // The SDK does have a video, so the cap alone explains the refusals that follow.
    rig.sdk->RaiseAvailable();
    EXPECT_FALSE(rig.system->IsVideoAvailable());
    std::vector<bool> shown;
    rig.system->ShowVideo("Shop", [&](bool ok) { shown.push_back(ok); });
    rig.system->PreloadVideo([&](bool ok) { shown.push_back(ok); });
    // Both requests are answered with false inside the call, so a caller at the cap is never left
    // waiting.
    EXPECT_EQ(shown, (std::vector<bool>{false, false}));
    const auto sdkCalls = rig.sdk->log.Texts();
    // Reaching the cap does not stop the SDK from being initialised, and the key used is the
    // Android one.
    EXPECT_NE(std::find(sdkCalls.begin(), sdkCalls.end(), "Init key=android-key"), sdkCalls.end());
    ASSERT_FALSE(rig.VideoActions().empty());
    EXPECT_EQ(rig.VideoActions().back(), static_cast<int>(Action::MaxVideos));
}

TEST(VideoAdSystem, OnlyOneVideoShowsAtATimeAndTheLastRequestNamesIt) {
    VideoRig rig;
    rig.system->Initialize();
    rig.sdk->RaiseAvailable();
    std::vector<std::string> heard;
    rig.system->ShowVideo("Shop",
                          [&](bool ok) { heard.push_back(std::string("first:") + (ok ? "yes" : "no")); });
    // Made while the first video is still showing: its callback is dropped, but its zone replaces
    // "Shop" for the report checked below.
    rig.system->ShowVideo("Booster",
                          [&](bool ok) { heard.push_back(std::string("second:") + (ok ? "yes" : "no")); });
    int shows = 0;
    // The comparison adds 1 for each matching log entry.
    for (const auto& text : rig.sdk->log.Texts()) shows += text == "ShowRewardedVideo";
    EXPECT_EQ(shows, 1);
    EXPECT_TRUE(rig.system->showingVideo());

    // The signals follow the order of a watched video. The reward has to come before the close for
    // the requester to hear yes.
    rig.sdk->RaiseOpened();
    rig.sdk->RaiseRewarded();
    rig.sdk->RaiseClosed();
    EXPECT_EQ(heard, std::vector<std::string>{"first:yes"}) << "the dropped request never hears back";
    EXPECT_FALSE(rig.system->showingVideo());
    // One video was shown and closed, so the count is 1 even though two were requested.
    EXPECT_EQ(rig.system->watchedVideos(), 1);
    const auto videos = rig.analytics->EventsOf<core::analytics_events::VideoAdEvent>();
    ASSERT_FALSE(videos.empty());
    EXPECT_EQ(static_cast<int>(videos.back()->action), static_cast<int>(Action::Saw));
    EXPECT_EQ(videos.back()->zone, "Booster");
    EXPECT_EQ(videos.back()->adProvider, "IronSource");

    // Closed without the reward: counted, the requester hears no.
    rig.system->ShowVideo("Shop",
                          [&](bool ok) { heard.push_back(std::string("third:") + (ok ? "yes" : "no")); });
    // No rewarded signal comes first, so the close alone ends the show: the answer is no, but the
    // count still goes from 1 to 2, within the cap of 3.
    rig.sdk->RaiseClosed();
    EXPECT_EQ(heard.back(), "third:no");
    EXPECT_EQ(rig.system->watchedVideos(), 2);
}

TEST(VideoAdSystem, ProviderOrderSkipsUnknownNamesAndNoAdapterMeansNo) {
    struct Case {
        std::vector<std::string> order;
        std::vector<EProvider> resolved;
        bool shows;
    };
    // Names are matched with their capitals, so "ironsource" is as unknown as "nothing" and the
    // resolved order is empty. In the last case Network0 resolves but has no adapter, and the
    // system moves on to IronSource.
    const std::vector<Case> cases = {
        {{"ironsource", "nothing"}, {}, true},         // unresolvable: array order
        {{"Network0"}, {EProvider::Network0}, false},  // resolves, but no adapter answers to it
        {{"Network0", "IronSource"}, {EProvider::Network0, EProvider::IronSource}, true},
    };
    for (const auto& c : cases) {
        VideoRig rig(3, c.order);
        rig.system->Initialize();
        EXPECT_EQ(rig.system->adProvidersOrder(), c.resolved);
        rig.sdk->RaiseAvailable();
        std::vector<bool> heard;
        rig.system->ShowVideo("Shop", [&](bool ok) { heard.push_back(ok); });
        EXPECT_EQ(rig.system->showingVideo(), c.shows);
        // When a show starts, the callback has not run yet because nothing has closed the video;
        // when none can start, false arrives at once.
        EXPECT_EQ(heard, c.shows ? std::vector<bool>{} : std::vector<bool>{false});
    }
}

TEST(AdNetworkVideoProvider, AWatchedVideoRaisesStartRewardEndAndCloseOnTheBus) {
    VideoRig rig;
    std::vector<std::string> heard;
    // Declared after heard, so the subscriptions are destroyed before the list that their handlers
    // write to.
    std::vector<platform::Subscription> subscriptions;
    subscriptions.push_back(rig.bus->Subscribe<StartedVideo>(core::messaging::MessageHandler<StartedVideo>(
        [&](const StartedVideo& e) { heard.push_back("Started " + e.type); })));
    subscriptions.push_back(rig.bus->Subscribe<RewardedVideo>(core::messaging::MessageHandler<RewardedVideo>(
        [&](const RewardedVideo&) { heard.push_back("Rewarded"); })));
    subscriptions.push_back(rig.bus->Subscribe<EndedVideo>(
        core::messaging::MessageHandler<EndedVideo>([&](const EndedVideo&) { heard.push_back("Ended"); })));
    subscriptions.push_back(rig.bus->Subscribe<ClosedVideo>(core::messaging::MessageHandler<ClosedVideo>(
        [&](const ClosedVideo& e) { heard.push_back("Closed " + e.type); })));
    rig.system->Initialize();
    rig.sdk->RaiseAvailable();
    rig.system->ShowVideo("Shop", [](bool) {});
    rig.sdk->RaiseOpened();
    rig.sdk->RaiseRewarded();
    rig.sdk->RaiseClosed();
    // The script raises only opened, rewarded and closed, so Ended is the adapter's own message.
    // It must come after the reward and before the close.
    EXPECT_EQ(heard, (std::vector<std::string>{"Started Rewarded Video", "Rewarded", "Ended",
                                               "Closed Rewarded Video"}));
}

TEST(AdNetworkVideoProvider, AFailedShowRaisesFailedVideoOnTheBus) {
    VideoRig rig;
    int failures = 0;
    const auto subscription = rig.bus->Subscribe<FailedVideo>(
        core::messaging::MessageHandler<FailedVideo>([&](const FailedVideo&) { ++failures; }));
    rig.system->Initialize();
    rig.sdk->RaiseAvailable();
    rig.system->ShowVideo("Shop", [](bool) {});
    // Starting a show is not a failure in itself; the message may appear only once the SDK reports
    // one.
    EXPECT_EQ(failures, 0);
    rig.sdk->RaiseShowFailed(509);
    EXPECT_EQ(failures, 1);
}

TEST(AdNetworkVideoProvider, NoVideoReportsAFailureAndADisposedAdapterStartsAgain) {
    VideoRig rig;
    rig.system->Initialize();
    std::vector<bool> heard;
    // No available signal was raised, so the show is refused at once and the failure is reported
    // as a design event.
    rig.system->ShowVideo("Shop", [&](bool ok) { heard.push_back(ok); });
    EXPECT_EQ(heard, std::vector<bool>{false});
    const auto designs = rig.analytics->EventsOf<core::analytics_events::DesignEvent>();
    ASSERT_FALSE(designs.empty());
    EXPECT_EQ(designs.back()->Name, "VideoNotLoaded");
    EXPECT_EQ(designs.back()->Categories,
              (std::vector<std::string>{"Video", "IronSource", "Rewarded Video", "Failed"}));

    rig.system->Dispose();
    EXPECT_EQ(rig.sdk->HandlerCount(), 0);
    rig.system->Initialize();
    // A count of 1 shows both that disposing cleared the adapter's started state and that the
    // handlers were not added twice.
    EXPECT_EQ(rig.sdk->HandlerCount(), 1) << "a disposed adapter initialises again";
}

// The SDK outlives the scene: an adapter that goes without being disposed leaves no handlers on it.
TEST(AdNetworkVideoProvider, ADestroyedAdapterLeavesNoHandlersOnTheSdk) {
    VideoRig rig;
    rig.system->Initialize();
    // Without this check, the zero at the end would also pass for an adapter that never
    // registered.
    ASSERT_EQ(rig.sdk->HandlerCount(), 1);
    // Dispose is deliberately not called, so the handlers have to be removed by the destruction of
    // the component itself.
    rig.engine.world().Destroy(*rig.adapter->gameObject());
    rig.engine.Step(0.016f);
    // The reference must read as empty once the object is gone, although the rig still holds it.
    EXPECT_FALSE(rig.adapter);
    EXPECT_EQ(rig.sdk->HandlerCount(), 0);
}

}  // namespace
}  // namespace services::video
