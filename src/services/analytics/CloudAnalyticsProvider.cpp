/*
 * Reduces analytics events to single names and logs those through the messaging SDK. Initialize
 * passes the consent state on and opens the gate that SendEvent checks; SendEvent then asks
 * EventName for a name and hands it to LogEvent. Without an SDK, events are accepted and dropped.
 */
#include "services/analytics/CloudAnalyticsProvider.h"

#include "core/analytics_events/BusinessEvent.h"
#include "core/analytics_events/TutorialCompletionEvent.h"
#include "core/analytics_events/VideoAdEvent.h"
#include "platform/log/Guarded.h"
#include "platform/log/Log.h"
#include "services/analytics/AnalyticsTexts.h"
#include "services/analytics/VideoAdEventNames.h"

namespace services::analytics {

namespace ae = core::analytics_events;
using Action = ae::VideoAdEvent::VIDEO_AD_EVENT_ACTION;

CloudAnalyticsProvider::CloudAnalyticsProvider(std::shared_ptr<platform::outside::IMessagingAnalyticsSdk> sdk,
                                               std::shared_ptr<const platform::outside::IConsentSdk> consent)
    : sdk_(std::move(sdk)), consent_(std::move(consent)) {
    if (!sdk_)
        platform::Log::Warning(
            "#Analytics# CloudAnalyticsProvider has no outside SDK bound; it stays disabled");
}

void CloudAnalyticsProvider::Initialize() {
    initialized_ = true;
    if (!sdk_) return;
    // A missing consent service counts as not granted, as does any status other than Obtained.
    const bool granted =
        consent_ && consent_->GetConsentStatus() == platform::outside::ConsentStatus::Obtained;
    sdk_->SetConsent(granted, granted, granted, granted);
}

std::optional<std::string> CloudAnalyticsProvider::EventName(const ae::IEvent& event) {
    if (const auto* business = dynamic_cast<const ae::BusinessEvent*>(&event)) {
        // Item type "Pack" gives "BUSSINESS_Pack_" followed by the cleaned item id; a missing type
        // leaves two underscores in a row.
        return "BUSSINESS_" + business->ItemType.value_or("") + "_" + CleanItemId(business->ItemId);
    }
    if (const auto* video = dynamic_cast<const ae::VideoAdEvent*>(&event)) {
        // Printed has one fixed name, so it leaves before the action, zone and event name are put
        // together.
        if (video->action == Action::Printed) return std::string("AD_IMPRESSION");
        std::string name = "V_" + VideoActionName(video->action);
        // Only Saw carries the ad provider. With provider "X", zone "Shop" and name "Coins", the
        // name is "V_", the action text, then "_X_Shop_Coins". For a statistics action "Stat"
        // stands in place of the zone.
        if (video->action == Action::Saw) name += "_" + video->adProvider.value_or("");
        name += "_" + (IsStatisticsAction(video->action) ? std::string("Stat") : video->zone.value_or(""));
        return name + "_" + video->Name.value_or("");
    }
    if (dynamic_cast<const ae::TutorialCompletionEvent*>(&event)) return std::string("TUTORIAL_COMPLETE");
    return std::nullopt;
}

bool CloudAnalyticsProvider::SendEvent(const ae::IEvent& event) {
    // The SDK test comes first: without an SDK the answer is true even before Initialize, while
    // with one it is false until then.
    if (!sdk_) return true;
    if (!initialized_) return false;
    const auto name = EventName(event);
    // An event without a name counts as handled, so true does not prove that something was logged.
    return name ? LogEvent(*name) : true;
}

bool CloudAnalyticsProvider::LogEvent(const std::string& name) {
    return platform::GuardedOr([&] { sdk_->LogEvent(name); },
                               [&name](const std::string& message) {
                                   platform::Log::Error("#Analytics# Messaging analytics failed to log \"" +
                                                        name + "\": " + message);
                               });
}

}  // namespace services::analytics
