/*
 * Runs rewarded videos over several ad networks behind one set of requests, with a daily limit
 * kept in the preferences. Initialize resets the limit on a new day, reads the network order and
 * hooks the callbacks into each provider. PreloadVideo asks all providers, while ShowVideo asks
 * them in turn until one accepts. The outcome comes back through the On... handlers, which clear
 * the showing flag, send analytics, preload the next video after a show and answer the requester.
 * Initialize has to come first, since without it the providers have no callbacks from here.
 */
#include "services/video/VideoAdSystem.h"

#include <utility>

#include "core/analytics_events/DesignEvent.h"
#include "core/analytics_events/IAnalyticsProvider.h"
#include "core/analytics_events/VideoAdEvent.h"
#include "core/text/StringExtensions.h"
#include "data/account/UserModel.h"
#include "data/gamedata/IGameStaticModel.h"
#include "data/server/ServerTimeController.h"
#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"
#include "platform/objects/ObjectRemap.h"
#include "platform/prefs/IPreferences.h"

namespace services::video {

namespace {

using VideoAction = core::analytics_events::VideoAdEvent::VIDEO_AD_EVENT_ACTION;

}  // namespace

// Anything the container lacks stays null, and the methods below test each collaborator before
// using it.
void VideoAdSystem::Inject(platform::DiContainer& container) {
    c_.user = container.TryResolve<data::account::UserModel>();
    c_.gameData = container.TryResolve<data::gamedata::IGameStaticModel>();
    c_.serverTime = container.TryResolve<data::server::ServerTimeController>();
    c_.analytics = container.TryResolve<core::analytics_events::IAnalyticsProvider>();
    c_.preferences = container.TryResolve<platform::IPreferences>();
}

// Drops references whose object is gone. The raw pointers are meant for immediate use, not for
// keeping.
std::vector<VideoAdProvider*> VideoAdSystem::Providers() const {
    std::vector<VideoAdProvider*> providers;
    for (const auto& ref : adProviders) {
        if (auto* provider = ref.Get()) providers.push_back(provider);
    }
    return providers;
}

int VideoAdSystem::watchedVideos() const {
    return c_.preferences ? c_.preferences->GetInt(WATCHED_VIDEOS, 0) : 0;
}

void VideoAdSystem::SetWatchedVideos(int count) {
    if (c_.preferences) c_.preferences->SetInt(WATCHED_VIDEOS, count);
}

// No game data or no configuration counts as disabled.
bool VideoAdSystem::VideoAdsEnabled() const {
    const auto configuration = c_.gameData ? c_.gameData->GetConfiguration() : nullptr;
    return configuration && configuration->video_ads_enabled;
}

// Without a configuration the limit is 0, and 0 >= 0 already counts as reached. With a limit of 5,
// the fifth watched video closes the day.
bool VideoAdSystem::DailyCapReached() const {
    const auto configuration = c_.gameData ? c_.gameData->GetConfiguration() : nullptr;
    return watchedVideos() >= (configuration ? configuration->max_daily_video_ads : 0);
}

void VideoAdSystem::SendVideoEvent(int action, std::optional<std::string> zone,
                                   std::optional<std::string> provider) {
    if (!c_.analytics) return;
    c_.analytics->SendEvent(core::analytics_events::VideoAdEvent(static_cast<VideoAction>(action),
                                                                 std::move(zone), std::move(provider)));
}

void VideoAdSystem::Initialize() {
    // The counter is reset here only: a run that crosses midnight keeps counting against the day it began.
    const platform::DateTime now =
        c_.serverTime ? c_.serverTime->GetServerTime() : platform::DateTime::UnixEpoch();
    if (c_.preferences) {
        const int nowSeconds = static_cast<int>(now.ToUnixSeconds());
        // On a first run the stored date becomes now, so the comparison below finds the same day
        // and leaves the counter alone.
        if (!c_.preferences->HasKey(LAST_RESET_DATE)) c_.preferences->SetInt(LAST_RESET_DATE, nowSeconds);
        const auto stored =
            platform::DateTime::FromUnixSeconds(c_.preferences->GetInt(LAST_RESET_DATE, nowSeconds));
        // Both parts are needed: day 40 of this year and day 40 of last year share a day number
        // but must still reset the counter.
        if (stored.DayOfYear() != now.DayOfYear() || stored.Year() != now.Year()) {
            c_.preferences->SetInt(LAST_RESET_DATE, nowSeconds);
            SetWatchedVideos(0);
        }
    }

    // Emptied first, so that a second Initialize does not append the order twice.
    adProvidersOrder_.clear();
    const auto configuration = c_.gameData ? c_.gameData->GetConfiguration() : nullptr;
    if (configuration && configuration->video_ad_providers_order) {
        for (const auto& name : *configuration->video_ad_providers_order) {
            const EProvider provider = core::StringExtensions::ToEnum(std::optional<std::string_view>(name),
                                                                      EProvider::MaxServiceId);
            // Names that match no network are dropped: an order of "IronSource" and "Foo" leaves
            // IronSource alone. If nothing is left, Walk treats it as no order at all.
            if (provider != EProvider::MaxServiceId) adProvidersOrder_.push_back(provider);
        }
    }

    // The providers keep these callbacks, so they hold the system weakly: they neither prolong its
    // life nor reach it once it is gone.
    const std::weak_ptr<platform::Component> weak = weak_from_this();
    const auto self = [weak] { return std::static_pointer_cast<VideoAdSystem>(weak.lock()); };
    for (const auto& provider : Providers()) {
        // The user id and callbacks go in before Initialize, so the provider can use both while it
        // starts. Without a user the id is empty.
        provider->SetUserId(c_.user ? c_.user->id_user : std::string());
        provider->SetCallbacks(
            [self] {
                if (const auto s = self()) s->OnReceived();
            },
            [self] {
                if (const auto s = self()) s->OnNotReceived();
            },
            [self](const std::string& name, bool rewarded) {
                if (const auto s = self()) s->OnFinished(name, rewarded);
            },
            [self] {
                if (const auto s = self()) s->OnCanceled();
            },
            [self] {
                if (const auto s = self()) s->OnFailed();
            },
            [self] {
                if (const auto s = self()) s->OnOfferwallOpened();
            },
            [self] {
                if (const auto s = self()) s->OnOfferwallClosed();
            });
        provider->Initialize();
    }
}

void VideoAdSystem::Dispose() {
    for (const auto& provider : Providers()) provider->Dispose();
}

void VideoAdSystem::PreloadVideo(OnVideo onVideoReceived) {
    if (!VideoAdsEnabled()) {
        platform::Log::Info("#Video# Canceling video preload. Video Ads are disabled in the config file.");
        if (onVideoReceived) onVideoReceived(false);
        return;
    }
    // Starts a new round: replies are counted from zero, and one availability event may be sent
    // again.
    adProviderReplies_ = 0;
    adProviderTracked_ = false;
    if (DailyCapReached()) {
        platform::Log::Info("#Video# Unable to preload videos. Max videos reached.");
        if (onVideoReceived) onVideoReceived(false);
        return;
    }
    // Stored only once the request has passed both tests; a refused one was answered on the spot
    // and leaves a waiting callback untouched. It is set before the loop because a provider may
    // answer during its own PreloadVideo.
    onVideoReceivedAction_ = std::move(onVideoReceived);
    for (const auto& provider : Providers()) provider->PreloadVideo();
}

// Asks providers in the configured order and stops at the first yes. With an order of Network1,
// IronSource and one IronSource provider, Network1 matches nobody and IronSource is asked next. A
// provider missing from the order is not asked. With no order, the flag decides between the
// sequence of adProviders and an immediate false.
template <class F>
bool VideoAdSystem::Walk(F ask, bool arrayOrderWithoutOrder) const {
    const auto providers = Providers();
    if (adProvidersOrder_.empty()) {
        if (!arrayOrderWithoutOrder) return false;
        for (const auto& provider : providers) {
            if (ask(*provider)) return true;
        }
        return false;
    }
    for (const EProvider id : adProvidersOrder_) {
        for (const auto& provider : providers) {
            if (provider->AdProvider() == id && ask(*provider)) return true;
        }
    }
    return false;
}

void VideoAdSystem::ShowVideo(const std::string& context, OnVideo onVideoShown) {
    if (!VideoAdsEnabled()) {
        platform::Log::Info("#Video# Canceling visualization. Video Ads are disabled in the config file.");
        if (onVideoShown) onVideoShown(false);
        return;
    }
    // Tested before context_ is replaced, so a request refused for the cap leaves the stored
    // placement as it was and sends its own in the event.
    if (DailyCapReached()) {
        platform::Log::Info(
            "#Video# Canceling visualization. Max videos reached as configured in the config file.");
        SendVideoEvent(static_cast<int>(VideoAction::MaxVideos), context, std::nullopt);
        if (onVideoShown) onVideoShown(false);
        return;
    }
    // Replaced before the next test: a refused request still names the placement of the video that shows.
    context_ = context;
    if (showingVideo_) {
        platform::Log::Info("#Video# Canceling visualization. Already showing a video.");
        return;
    }
    onVideoShownAction_ = std::move(onVideoShown);
    // Set before the walk, because a provider may report failure from within ShowVideo. The
    // handler then clears the flag and answers, and the test after the walk sees that and does not
    // answer twice.
    showingVideo_ = true;
    const bool taken = Walk([](VideoAdProvider& provider) { return provider.ShowVideo(); }, true);
    // No provider took the request and none reported a failure (an order of networks without an adapter):
    // the requester hears no rather than waiting for a video that never comes.
    if (!taken && showingVideo_) {
        showingVideo_ = false;
        // The callback is copied before it runs, here and in the handlers, because it may call
        // ShowVideo again and so replace the member it came from.
        if (const OnVideo callback = onVideoShownAction_) callback(false);
    }
}

// One provider with a video is enough, in whatever order; the cap overrides them all.
bool VideoAdSystem::IsVideoAvailable() const {
    if (DailyCapReached()) return false;
    for (const auto& provider : Providers()) {
        if (provider->IsVideoAvailable()) return true;
    }
    return false;
}

bool VideoAdSystem::ShowOfferwall(Action onOfferwallOpened, Action onOfferwallClosed) {
    onOferwallOpenedAction_ = std::move(onOfferwallOpened);
    onOferwallClosedAction_ = std::move(onOfferwallClosed);
    // Offer walls need a configured order: when it is empty, no provider is asked and the result
    // is false.
    return Walk([](VideoAdProvider& provider) { return provider.ShowOfferWall(); }, false);
}

bool VideoAdSystem::IsOfferwallAvailable() const {
    return Walk([](VideoAdProvider& provider) { return provider.IsOfferwallAvailable(); }, false);
}

void VideoAdSystem::OnReceived() {
    showingVideo_ = false;
    ++adProviderReplies_;
    // Several networks may answer one preload, but the event goes out for the first of them only.
    if (!adProviderTracked_) {
        adProviderTracked_ = true;
        SendVideoEvent(static_cast<int>(VideoAction::Available), std::nullopt, std::nullopt);
    }
    // The member is emptied before the call, so a second network's answer finds nothing to run,
    // and a preload begun inside the callback keeps its own new callback.
    if (const OnVideo callback = std::exchange(onVideoReceivedAction_, nullptr)) callback(true);
}

void VideoAdSystem::OnNotReceived() {
    ++adProviderReplies_;
    // With two providers, the first refusal brings the count to 1 and sends nothing; the second
    // brings it to 2 and sends NoVideos, unless a video arrived in between and set the flag.
    if (adProviderReplies_ == static_cast<int>(adProviders.size()) && !adProviderTracked_) {
        adProviderTracked_ = true;
        SendVideoEvent(static_cast<int>(VideoAction::NoVideos), std::nullopt, std::nullopt);
    }
    // During a show the refusal answers the show request; otherwise it answers the waiting
    // preload.
    if (showingVideo_) {
        showingVideo_ = false;
        if (const OnVideo callback = onVideoShownAction_) callback(false);
    } else if (const OnVideo callback = onVideoReceivedAction_) {
        callback(false);
    }
    onVideoReceivedAction_ = nullptr;
}

// Clears the flag before preloading: a provider that refuses the new preload at once would
// otherwise be taken as refusing the show, and the requester would hear false.
void VideoAdSystem::OnFinished(const std::string& providerName, bool rewarded) {
    showingVideo_ = false;
    SendVideoEvent(static_cast<int>(VideoAction::Saw), context_, providerName);
    // Counted before the preload, so the last video of the day stops it: with a limit of 5, the
    // count goes from 4 to 5 and PreloadVideo returns without asking the providers.
    SetWatchedVideos(watchedVideos() + 1);
    PreloadVideo(nullptr);
    // Runs last, when the count and flag are settled, so the requester may ask for another video
    // from here. The value says whether the reward was earned; the video counts towards the limit
    // either way.
    if (const OnVideo callback = onVideoShownAction_) callback(rewarded);
}

// A cancelled video is reported with its placement but does not use up the daily limit.
void VideoAdSystem::OnCanceled() {
    showingVideo_ = false;
    SendVideoEvent(static_cast<int>(VideoAction::Cancelled), context_, std::nullopt);
    PreloadVideo(nullptr);
    if (const OnVideo callback = onVideoShownAction_) callback(false);
}

// A playback failure leaves the counter alone and sends no event from here; the requester hears
// false after the next preload has been asked for.
void VideoAdSystem::OnFailed() {
    showingVideo_ = false;
    PreloadVideo(nullptr);
    if (const OnVideo callback = onVideoShownAction_) callback(false);
}

// Analytics is optional, and the requester's callback runs without it too. The callback stays
// stored, so it runs at each opening until ShowOfferwall replaces it.
void VideoAdSystem::OnOfferwallOpened() {
    if (c_.analytics) {
        c_.analytics->SendEvent(core::analytics_events::DesignEvent(
            "OfferwallOpened", std::map<std::string, std::string>{}, std::vector<std::string>{"Offerwall"}));
    }
    if (onOferwallOpenedAction_) onOferwallOpenedAction_();
}

void VideoAdSystem::OnOfferwallClosed() {
    if (c_.analytics) {
        c_.analytics->SendEvent(core::analytics_events::DesignEvent(
            "OfferwallClosed", std::map<std::string, std::string>{}, std::vector<std::string>{"Offerwall"}));
    }
    if (onOferwallClosedAction_) onOferwallClosedAction_();
}

}  // namespace services::video
