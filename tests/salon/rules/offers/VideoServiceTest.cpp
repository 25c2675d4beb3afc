/*
 * Runs the video service over the real ad system and its adapter, with a scripted SDK raising the
 * callbacks an ad network would. The rig builds that chain, and Watch plays one video from request
 * to close. Outcomes and the day's count go into one list of lines, while the lifetime total sits
 * in preferences that the service and the ad system share. Time has two sources: a movable clock
 * for how long a video was watched, and a fixed device clock behind the ad system's server time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../economy/EconomyFakes.h"
#include "core/analytics_events/CapturingAnalyticsProvider.h"
#include "core/messaging/MessageBus.h"
#include "data/account/UserModel.h"
#include "data/gamedata/ConfigurationStaticModel.h"
#include "data/gamedata/TemplateGameStaticModel.h"
#include "data/server/IDeviceClock.h"
#include "data/server/ServerTimeController.h"
#include "platform/engine/Engine.h"
#include "platform/outside/ScriptedAdNetworkSdk.h"
#include "platform/prefs/MemoryPreferences.h"
#include "salon/rules/offers/video/VideoService.h"
#include "services/video/AdNetworkSettings.h"
#include "services/video/AdNetworkVideoProvider.h"

namespace salon::rules {
namespace {

using services::video::VideoAdSystem;

// The instant never moves, so the videos of a test fall on one day and the daily count does not
// reset between them.
struct DeviceClock : data::server::IDeviceClock {
    platform::DateTime UtcNow() const override { return platform::DateTime(2025, 3, 1, 12); }
    platform::TimeSpan LocalUtcOffset() const override { return {}; }
};

// Being listener and proxy at once puts the outcome and the day's count in one list, so their
// order is checked too: the outcome comes first.
struct VideoHeard : Secondary::IVideoEventsListener,
                    Secondary::IVideoNoAdsService,
                    Secondary::IVideoEventsProxy {
    std::vector<std::string> lines;
    bool noAds = false;
    void OnVideoFinished() override { lines.push_back("finished"); }
    void OnVideoCanceled() override { lines.push_back("canceled"); }
    void OnVideoError() override { lines.push_back("error"); }
    bool HasUnlockedNoAds() const override { return noAds; }
    void OnVideoWatched(int today) override { lines.push_back("today " + std::to_string(today)); }
};

// The real rewarded-video system over the scripted ad network, a daily cap of 2.
struct VideoRig {
    // The order matters: the adapter and the ad system get their collaborators before Initialize,
    // availability is raised only once the system is up, and the service comes last because it
    // takes the finished system.
    VideoRig() {
        auto config = std::make_shared<data::gamedata::ConfigurationStaticModel>();
        config->video_ads_enabled = true;
        config->max_daily_video_ads = 2;
        config->video_ad_providers_order = {"IronSource"};
        gameData->config.Set("config", config);
        auto object = engine.world().CreateGameObject("Video");
        auto adapter = object->AddComponent<services::video::AdNetworkVideoProvider>();
        system = object->AddComponent<VideoAdSystem>();
        services::video::AdNetworkVideoProvider::Collaborators adapterParts;
        adapterParts.settings = std::make_shared<services::video::AdNetworkSettings>(
            services::video::AdNetworkSettings{"a", "i"});
        adapterParts.user = user;
        adapterParts.analytics = analytics;
        adapterParts.bus = bus;
        adapterParts.sdk = sdk;
        adapter->SetCollaborators(adapterParts);
        system->adProviders = {adapter};
        system->SetCollaborators({user, gameData, serverTime, analytics, preferences});
        system->Initialize();
        sdk->RaiseAvailable();
        service = std::make_shared<VideoService>(VideoServicePorts{system, clock, heard, heard, preferences});
    }
    // The player watches for that many seconds, with or without the reward.
    void Watch(int seconds, bool rewarded) {
        // The clock moves between the request and the opened callback, so the seconds have to
        // count from the request, not from the opening.
        service->WatchVideo("Booster", heard);
        clock->now += seconds;
        sdk->RaiseOpened();
        // Raised before the close, so the reward is already known when the video ends.
        if (rewarded) sdk->RaiseRewarded();
        sdk->RaiseClosed();
    }

    // Declared first and so destroyed last, after the service and the refs to components living in
    // its world.
    platform::Engine engine;
    std::shared_ptr<core::messaging::MessageBus> bus = std::make_shared<core::messaging::MessageBus>();
    std::shared_ptr<data::server::ServerTimeController> serverTime =
        std::make_shared<data::server::ServerTimeController>(nullptr, std::make_shared<DeviceClock>(),
                                                             [] { return 0.0f; });
    std::shared_ptr<data::gamedata::TemplateGameStaticModel> gameData =
        std::make_shared<data::gamedata::TemplateGameStaticModel>();
    std::shared_ptr<data::account::UserModel> user = std::make_shared<data::account::UserModel>();
    std::shared_ptr<core::analytics_events::CapturingAnalyticsProvider> analytics =
        std::make_shared<core::analytics_events::CapturingAnalyticsProvider>();
    std::shared_ptr<platform::MemoryPreferences> preferences =
        std::make_shared<platform::MemoryPreferences>();
    std::shared_ptr<platform::outside::ScriptedAdNetworkSdk> sdk =
        std::make_shared<platform::outside::ScriptedAdNetworkSdk>();
    std::shared_ptr<salontest::ServerClock> clock = std::make_shared<salontest::ServerClock>();
    std::shared_ptr<VideoHeard> heard = std::make_shared<VideoHeard>();
    platform::Ref<VideoAdSystem> system;
    std::shared_ptr<VideoService> service;
};

TEST(VideoService, AVideoCountsWhenRewardedOrWatchedForFifteenSeconds) {
    struct Case {
        int seconds;
        bool rewarded;
        const char* outcome;
        int total;
    };
    // 14 and 15 s lie on either side of the limit, which is inclusive; the third case shows that a
    // reward counts even after 1 s.
    for (const auto& c :
         {Case{14, false, "canceled", 0}, Case{15, false, "finished", 1}, Case{1, true, "finished", 1}}) {
        SCOPED_TRACE(c.seconds);
        // A new rig per case starts both counts at zero; with a shared one, the third case would
        // meet the cap of 2.
        VideoRig rig;
        EXPECT_TRUE(rig.service->HasVideo());
        rig.Watch(c.seconds, c.rewarded);
        // The day's count goes up in each case, even the canceled one, while the total counts only
        // finished videos.
        EXPECT_EQ(rig.heard->lines, (std::vector<std::string>{c.outcome, "today 1"}));
        EXPECT_EQ(rig.service->TotalVideosWatched(), c.total);
    }
}

TEST(VideoService, NoAdsOwnersSkipTheVideoAndTheCapAnswersAtOnce) {
    VideoRig owner;
    owner.heard->noAds = true;
    // No SDK callback is raised after this, so the answer has to come within the call itself. It
    // brings no line with the day's count either.
    owner.service->WatchVideo("Booster", owner.heard);
    EXPECT_EQ(owner.heard->lines, std::vector<std::string>{"finished"});
    EXPECT_EQ(owner.service->TotalVideosWatched(), 0);
    EXPECT_EQ(owner.system->watchedVideos(), 0);

    VideoRig capped;
    // Two videos use up the cap; the list is then cleared so that it holds the refused request
    // alone.
    capped.Watch(20, true);
    capped.Watch(20, true);
    capped.heard->lines.clear();
    capped.service->WatchVideo("Booster", capped.heard);
    // The refusal still reports the day's count, unchanged at 2.
    EXPECT_EQ(capped.heard->lines, (std::vector<std::string>{"canceled", "today 2"}))
        << "refused by the daily cap";
    EXPECT_EQ(capped.service->TotalVideosWatched(), 2);
}

TEST(VideoService, TheNoAdsOfferShowsFromTheTenthCountedVideo) {
    VideoRig rig;
    // Written straight to the preferences under a live service, so the total has to be read at
    // each call and not kept from construction. 9 is still below the limit, 10 is the first value
    // that shows the offer.
    rig.preferences->SetInt(VideoService::TOTAL_VIDEOS_WATCHED, 9);
    EXPECT_FALSE(rig.service->HasNoAdsVisible());
    rig.preferences->SetInt(VideoService::TOTAL_VIDEOS_WATCHED, 10);
    EXPECT_TRUE(rig.service->HasNoAdsVisible());
    // Ownership wins over the count, which is still 10.
    rig.heard->noAds = true;
    EXPECT_FALSE(rig.service->HasNoAdsVisible());
}

}  // namespace
}  // namespace salon::rules
