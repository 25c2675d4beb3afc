/*
 * Translates game events into named calls with text parameters on the attribution SDK. Set-up and
 * start are separate steps, each guarded by its own flag so that repeated calls do nothing.
 * Without an SDK every operation is a harmless no-op, and SendEvent then reports true. Event types
 * are told apart by dynamic casts, and the result says whether the event type is accepted here,
 * not whether the SDK delivered it.
 */
#include "services/analytics/AttributionAnalyticsProvider.h"

#include "core/analytics_events/AchievementUnlockedEvent.h"
#include "core/analytics_events/BusinessEvent.h"
#include "core/analytics_events/CompleteRegistrationEvent.h"
#include "core/analytics_events/DesignEvent.h"
#include "core/analytics_events/LevelAchievedEvent.h"
#include "core/analytics_events/LoginEvent.h"
#include "core/analytics_events/OpenedFromPushNotificationEvent.h"
#include "core/analytics_events/RateEvent.h"
#include "core/analytics_events/ResourceEvent.h"
#include "core/analytics_events/SocialInviteEvent.h"
#include "core/analytics_events/SocialShareEvent.h"
#include "core/analytics_events/TutorialCompletionEvent.h"
#include "platform/log/Log.h"
#include "platform/log/TextForm.h"

namespace services::analytics {

namespace ae = core::analytics_events;

namespace {

// A float in the given culture: the shortest text that reads back, with the culture's decimal separator.
std::string CultureText(float value, const platform::CultureInfo& culture) {
    // The number is formatted first and its point replaced afterwards: 4.5 becomes "4,5" in a
    // culture with a decimal comma. Text without a point is returned unchanged.
    std::string text = platform::ToText(value);
    const auto point = text.find('.');
    if (point != std::string::npos) text.replace(point, 1, culture.numberFormat.decimalSeparator);
    return text;
}

}  // namespace

AttributionAnalyticsProvider::AttributionAnalyticsProvider(
    std::shared_ptr<platform::outside::IAttributionSdk> sdk,
    std::shared_ptr<const AttributionSettings> attributionSettings,
    platform::Ref<AttributionCallbackObject> callbackObject,
    std::shared_ptr<const ae::AnalyticsSettings> analyticsSettings)
    : sdk_(std::move(sdk)),
      attributionSettings_(std::move(attributionSettings)),
      callbackObject_(std::move(callbackObject)),
      analyticsSettings_(std::move(analyticsSettings)) {
    if (!sdk_)
        platform::Log::Warning(
            "#Analytics# AttributionAnalyticsProvider has no outside SDK bound; it stays disabled");
}

void AttributionAnalyticsProvider::Initialize() {
    if (initialized_ || !sdk_) return;
    platform::Log::Info("#Attribution# Setting up the attribution service");
    // A named local, because settings may be bound to it by reference and is read in the SDK call
    // below.
    const AttributionSettings none;
    const auto& settings = attributionSettings_ ? *attributionSettings_ : none;
    sdk_->InitSdk(settings.AppKey, settings.AndroidId, callbackObject_.weak());
    sdk_->EnableTcfDataCollection(true);
    platform::Log::Info("#Attribution# Attribution service set up");
    // Set last, so if an SDK call throws, a later Initialize can try again.
    initialized_ = true;
}

void AttributionAnalyticsProvider::SetUserId(const std::string& userId) {
    // The id is not kept when there is no SDK, so nothing is replayed later.
    if (!sdk_) return;
    platform::Log::Info("#Attribution# Customer user id: " + userId);
    sdk_->SetCustomerUserId(userId);
}

void AttributionAnalyticsProvider::SetCurrencyCode(const std::string& currencyCode) {
    if (!sdk_) return;
    platform::Log::Info("#Attribution# Currency code: " + currencyCode);
    sdk_->SetCurrencyCode(currencyCode);
}

void AttributionAnalyticsProvider::StartAnalytics() {
    // Checks only started_ and the SDK, not initialized_; calling Initialize first is up to the
    // caller.
    if (started_ || !sdk_) return;
    platform::Log::Info("#Attribution# Starting the attribution service");
    sdk_->StartSdk();
    started_ = true;
}

bool AttributionAnalyticsProvider::SendEvent(const ae::IEvent& event) {
    // Disabled analytics count as handled, so they do not turn a combined result false. Null
    // settings mean enabled.
    if (!sdk_ || (analyticsSettings_ && !analyticsSettings_->areAnalyticsEnabled())) return true;
    if (const auto* business = dynamic_cast<const ae::BusinessEvent*>(&event)) {
        // Revenue is always written in the invariant culture, whatever SetCurrentCulture was
        // given. Missing texts are sent as empty strings, and the quantity is fixed at one.
        sdk_->SendEvent("af_purchase",
                        {{"af_content_type", business->ItemType.value_or("")},
                         {"af_content_id", business->ItemId.value_or("")},
                         {"af_currency", business->Currency.value_or("")},
                         {"af_quantity", "1"},
                         {"af_revenue", CultureText(business->Price, platform::CultureInfo::Invariant())}});
        return true;
    }
    // These types are refused without a call to the SDK. AnalyticsController includes this answer
    // in its own, so a resource event makes its result false while the SDK is bound and analytics
    // are on.
    if (dynamic_cast<const ae::DesignEvent*>(&event) || dynamic_cast<const ae::ResourceEvent*>(&event) ||
        dynamic_cast<const ae::LevelAchievedEvent*>(&event) ||
        dynamic_cast<const ae::TutorialCompletionEvent*>(&event) ||
        dynamic_cast<const ae::AchievementUnlockedEvent*>(&event)) {
        return false;
    }
    if (dynamic_cast<const ae::CompleteRegistrationEvent*>(&event)) {
        sdk_->SendEvent("af_complete_registration", {});
    } else if (const auto* rate = dynamic_cast<const ae::RateEvent*>(&event)) {
        // Ratings follow culture_, a raw pointer that SetCurrentCulture stores, so the culture
        // object must stay alive as long as the provider uses it.
        sdk_->SendEvent("af_rate", {{"af_rating_value", CultureText(rate->ratingValue, *culture_)},
                                    {"af_content_type", rate->contentType.value_or("")},
                                    {"af_content_id", rate->contentId.value_or("")},
                                    {"af_max_rating_value", CultureText(rate->maxRatingValue, *culture_)}});
    } else if (const auto* share = dynamic_cast<const ae::SocialShareEvent*>(&event)) {
        sdk_->SendEvent("af_share", {{"af_description", share->description.value_or("")}});
    } else if (const auto* invite = dynamic_cast<const ae::SocialInviteEvent*>(&event)) {
        sdk_->SendEvent("af_invite", {{"af_description", invite->description.value_or("")}});
    } else if (dynamic_cast<const ae::LoginEvent*>(&event)) {
        sdk_->SendEvent("af_login", {});
    } else if (dynamic_cast<const ae::OpenedFromPushNotificationEvent*>(&event)) {
        sdk_->SendEvent("af_opened_from_push_notification", {});
    }
    // An event that matches no branch ends here too: nothing is sent, yet the answer is true.
    return true;
}

}  // namespace services::analytics
