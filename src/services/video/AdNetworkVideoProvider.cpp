/*
 * Runs rewarded videos through the ad network SDK and turns its events into bus messages,
 * analytics events and callbacks for the owner. Inject fills the dependencies, each of which may
 * be absent, and must come before Initialize, which subscribes to the SDK and starts it. A show
 * then normally moves through opened, rewarded and closed, with isVideoRewarded_ carrying the
 * reward to the closing callback. Failures from the SDK and shows refused here end in the same
 * ReportFailure.
 */
#include "services/video/AdNetworkVideoProvider.h"

#include <utility>
#include <vector>

#include "core/analytics_events/DesignEvent.h"
#include "core/analytics_events/IAnalyticsProvider.h"
#include "core/messaging/IMessageBus.h"
#include "data/account/UserModel.h"
#include "platform/device/IDeviceIdentity.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/ApplicationState.h"
#include "platform/log/Guarded.h"
#include "platform/log/Log.h"
#include "platform/outside/IMessagingAnalyticsSdk.h"
#include "services/purchases/InAppSystem.h"
#include "services/video/AdNetworkSettings.h"
#include "services/video/EError.h"
#include "services/video/VideoBusEvents.h"

namespace services::video {

namespace {

// Shared by the opened, rewarded and closed events. SendDesign takes its list by value, so moving
// that copy on leaves this one intact.
const std::vector<std::string> kCategories = {"Video", "IronSource", "Rewarded Video"};

}  // namespace

void AdNetworkVideoProvider::Inject(platform::DiContainer& container) {
    c_.settings = container.TryResolve<AdNetworkSettings>();
    c_.user = container.TryResolve<data::account::UserModel>();
    c_.analytics = container.TryResolve<core::analytics_events::IAnalyticsProvider>();
    c_.bus = container.TryResolve<core::messaging::IMessageBus>();
    c_.sdk = container.TryResolve<platform::outside::IAdNetworkSdk>();
    c_.cloudAnalytics = container.TryResolve<platform::outside::IMessagingAnalyticsSdk>();
    c_.device = container.TryResolve<platform::IDeviceIdentity>();
    // Without an ApplicationState the debugBuild flag keeps its earlier value.
    if (const auto application = container.TryResolve<platform::ApplicationState>())
        c_.debugBuild = !application->build().isRelease();
}

void AdNetworkVideoProvider::SendDesign(const std::string& name, std::vector<std::string> categories) {
    if (c_.analytics) {
        c_.analytics->SendEvent(
            core::analytics_events::DesignEvent(name, std::nullopt, std::move(categories)));
    }
}

void AdNetworkVideoProvider::SetUserId(const std::string& userId) {
    if (c_.sdk) c_.sdk->SetUserId(userId);
}

bool AdNetworkVideoProvider::IsVideoAvailable() const {
    // The flag follows the SDK's available and unavailable events; the direct query also finds a
    // video that is ready before an event has said so.
    return isVideoAvailable_ || (c_.sdk && c_.sdk->IsRewardedVideoAvailable());
}

void AdNetworkVideoProvider::Initialize() {
    if (wasInitialized_) {
        platform::Log::Info("#Video# The ad network is already initialized");
        return;
    }
    // Set before the SDK check, so without an SDK a second call only logs that the network is
    // already initialized. Dispose clears it.
    wasInitialized_ = true;
    SetAdProvider(EProvider::IronSource);
    if (!c_.sdk) {
        platform::Log::Error("#Video# No ad network SDK; no videos will show");
        return;
    }
    // The SDK may outlive this object: its events reach it only while it exists.
    const std::weak_ptr<platform::Component> weak = weak_from_this();
    // Locks the weak pointer at each event. The shared pointer it returns keeps the provider alive
    // until that handler has finished, even if a callback drops the last other owner.
    const auto self = [weak] { return std::static_pointer_cast<AdNetworkVideoProvider>(weak.lock()); };
    platform::outside::IAdNetworkSdk::Handlers handlers;
    handlers.showFailed = [self](int code) {
        if (const auto p = self()) p->ReportFailure(code);
    };
    handlers.opened = [self] {
        if (const auto p = self()) p->OnOpened();
    };
    handlers.closed = [self] {
        if (const auto p = self()) p->OnClosed();
    };
    handlers.rewarded = [self](const std::string&) {
        if (const auto p = self()) p->OnRewarded();
    };
    handlers.available = [self] {
        if (const auto p = self()) p->OnAvailable();
    };
    handlers.unavailable = [self] {
        if (const auto p = self()) p->isVideoAvailable_ = false;
    };
    handlers.impressionData = [self](const platform::outside::AdImpressionData& impression) {
        if (const auto p = self()) p->OnImpression(impression);
    };
    // Subscribing comes before Init so that events raised during the start are not missed. The
    // returned subscription must be kept, as Dispose ends it.
    handlers_ = c_.sdk->Subscribe(std::move(handlers));
    c_.sdk->SetClientSideCallbacks(true);
    if (c_.debugBuild) {
        c_.sdk->SetAdaptersDebug(true);
        c_.sdk->ValidateIntegration();
    }
    // The user id is handed over before Init, so the SDK has it from the start; without a user
    // model it is empty.
    c_.sdk->SetUserId(c_.user ? c_.user->id_user : std::string());
    // gameId() is called with its default argument and so gives the Android key.
    c_.sdk->Init(c_.settings ? c_.settings->gameId() : std::string());
    c_.sdk->ShouldTrackNetworkState(true);
}

void AdNetworkVideoProvider::Dispose() {
    // Clearing the flag lets a later Initialize subscribe and start again.
    wasInitialized_ = false;
    handlers_.Unsubscribe();
}

// Only logs; there is nothing for the caller to wait on.
void AdNetworkVideoProvider::PreloadVideo() {
    platform::Log::Info("#Video# The ad network loads rewarded videos by itself");
}

// True means the SDK was asked to show a video, not that it played: a playback failure arrives
// later through the showFailed handler. When false is returned, ReportFailure has already run, so
// OnVideoPlaybackFailed may fire before the caller sees the result.
bool AdNetworkVideoProvider::ShowVideo() {
    if (IsVideoAvailable()) {
        // Cleared before each show, so a reward from the previous video is not reported for this
        // one.
        isVideoRewarded_ = false;
        // The SDK pointer needs no check here: the flag is raised by an SDK event, and the direct
        // query tests the pointer itself.
        c_.sdk->ShowRewardedVideo();
        return true;
    }
    ReportFailure(static_cast<int>(EError::VideoNotLoaded));
    return false;
}

void AdNetworkVideoProvider::OnApplicationPause(bool paused) {
    if (c_.sdk) c_.sdk->OnApplicationPause(paused);
}

void AdNetworkVideoProvider::OnAvailable() {
    isVideoAvailable_ = true;
    SendDesign("Received", {"Videos", "IronSource", "Rewarded Video"});
    if (OnVideoReceivedAction) OnVideoReceivedAction();
}

void AdNetworkVideoProvider::OnOpened() {
    SendDesign("Opened", kCategories);
    if (c_.bus) c_.bus->Notify(StartedVideo(kVideoType));
}

void AdNetworkVideoProvider::OnRewarded() {
    SendDesign("Rewarded", kCategories);
    if (c_.bus) c_.bus->Notify(RewardedVideo{});
    // OnClosed passes this flag on, so a reward counts for a show only when it arrives before the
    // close.
    isVideoRewarded_ = true;
}

// The bus hears that the video ended and then that it closed before the owner's callback runs, so
// bus listeners have reacted by the time the owner gets the reward result.
void AdNetworkVideoProvider::OnClosed() {
    if (c_.bus) {
        c_.bus->Notify(EndedVideo{});
        c_.bus->Notify(ClosedVideo(kVideoType));
    }
    SendDesign("Closed", kCategories);
    if (OnVideoFinishedAction) OnVideoFinishedAction(std::string(ToName(AdProvider())), isVideoRewarded_);
}

// Takes the SDK's own codes as well as EError values cast to int, such as VideoNotLoaded from
// ShowVideo, and uses ErrorName to name the analytics event.
void AdNetworkVideoProvider::ReportFailure(int code) {
    if (c_.bus) c_.bus->Notify(FailedVideo{});
    SendDesign(ErrorName(code), {"Video", "IronSource", "Rewarded Video", "Failed"});
    platform::Log::Warning("#Video# The rewarded video failed with code " + std::to_string(code));
    if (OnVideoPlaybackFailed) OnVideoPlaybackFailed();
}

// An impression without a revenue value has nothing to report: it is skipped.
void AdNetworkVideoProvider::OnImpression(const platform::outside::AdImpressionData& impression) {
    // Tests whether a revenue value is present, not its size, so a revenue of 0 is still reported.
    // The check also makes the dereference below valid.
    if (!c_.cloudAnalytics || !impression.revenue) return;
    using Sdk = platform::outside::IMessagingAnalyticsSdk;
    // The currency is always sent as USD; no currency is read from the impression.
    const std::vector<std::pair<std::string, platform::outside::SdkValue>> parameters = {
        {Sdk::kParameterCurrency, std::string("USD")},
        {Sdk::kParameterValue, *impression.revenue},
        {Sdk::kParameterSource, impression.precision},
        {Sdk::kParameterAdNetworkClickId, impression.adNetwork},
        {Sdk::kParameterLocation, impression.country},
        {Sdk::kParameterItemId, purchases::InAppSystem::GetIDFA(c_.device.get())},
    };
    // The cloud service's own failure stays here.
    (void)platform::Guarded([] { return std::string("#Video# ad_watch"); },
                            [&] { c_.cloudAnalytics->LogEvent("ad_watch", parameters); });
}

}  // namespace services::video
