/*
 * Reports purchases and player milestones to the social SDK and signals app activation to it.
 * Initialize and Resume handle activation, which has to wait until the SDK is initialized;
 * SendEvent maps each supported event to a purchase or to a named app event with parameters.
 * Without an SDK, initialization and resuming do nothing and events are accepted and dropped.
 */
#include "services/analytics/SocialAnalyticsProvider.h"

#include "core/analytics_events/AchievementUnlockedEvent.h"
#include "core/analytics_events/BusinessEvent.h"
#include "core/analytics_events/CheckoutInitiatedEvent.h"
#include "core/analytics_events/CompleteRegistrationEvent.h"
#include "core/analytics_events/DesignEvent.h"
#include "core/analytics_events/LevelAchievedEvent.h"
#include "core/analytics_events/RateEvent.h"
#include "core/analytics_events/ResourceEvent.h"
#include "core/analytics_events/TutorialCompletionEvent.h"
#include "platform/log/Log.h"

namespace services::analytics {

namespace ae = core::analytics_events;
using Parameters = std::map<std::string, platform::outside::SdkValue>;

SocialAnalyticsProvider::SocialAnalyticsProvider(std::shared_ptr<platform::outside::ISocialSdk> sdk,
                                                 std::shared_ptr<const ae::AnalyticsSettings> settings)
    : sdk_(std::move(sdk)), settings_(std::move(settings)) {
    if (!sdk_)
        platform::Log::Warning(
            "#Analytics# SocialAnalyticsProvider has no outside SDK bound; it stays disabled");
}

void SocialAnalyticsProvider::Initialize() {
    if (!sdk_) return;
    // An SDK that is already running is only activated; Init is not called a second time.
    if (sdk_->IsInitialized()) {
        sdk_->ActivateApp();
        return;
    }
    // The callback holds a weak pointer, so a callback stored by the SDK does not keep that same
    // SDK alive. If the SDK is gone when it runs, activation is skipped.
    std::weak_ptr<platform::outside::ISocialSdk> sdk = sdk_;
    sdk_->Init([sdk] {
        if (auto live = sdk.lock()) live->ActivateApp();
    });
}

void SocialAnalyticsProvider::Resume() {
    // A resume that comes before initialization has finished is ignored; the Init callback
    // performs the activation in that case.
    if (sdk_ && sdk_->IsInitialized()) sdk_->ActivateApp();
}

bool SocialAnalyticsProvider::SendEvent(const ae::IEvent& event) {
    // This test precedes the type checks, so with no SDK or with analytics disabled even the kinds
    // refused below answer true. Missing settings count as enabled.
    if (!sdk_ || (settings_ && !settings_->areAnalyticsEnabled())) return true;
    if (const auto* business = dynamic_cast<const ae::BusinessEvent*>(&event)) {
        const auto currency = business->Currency.value_or("");
        // The price is passed as a decimal amount, not in minor units, and the currency goes out
        // twice: as the purchase argument and as a parameter.
        sdk_->LogPurchase(business->Price, currency,
                          Parameters{{"fb_num_items", 1},
                                     {"fb_content_type", business->ItemType.value_or("")},
                                     {"fb_content_id", business->ItemId.value_or("")},
                                     {"fb_currency", currency}});
        return true;
    }
    if (dynamic_cast<const ae::DesignEvent*>(&event) || dynamic_cast<const ae::ResourceEvent*>(&event) ||
        dynamic_cast<const ae::LevelAchievedEvent*>(&event)) {
        // Design, resource and level events are refused with false, whereas kinds unknown to this
        // method fall through to true at the end.
        return false;
    }
    if (dynamic_cast<const ae::CompleteRegistrationEvent*>(&event)) {
        sdk_->LogAppEvent("fb_mobile_complete_registration", std::nullopt, {});
    } else if (const auto* tutorial = dynamic_cast<const ae::TutorialCompletionEvent*>(&event)) {
        // No numeric value belongs to this event, hence nullopt; the success flag travels as 1 or
        // 0 among the parameters.
        sdk_->LogAppEvent("fb_mobile_tutorial_completion", std::nullopt,
                          Parameters{{"fb_success", tutorial->success ? 1 : 0},
                                     {"fb_content_id", tutorial->tutorialId.value_or("")}});
    } else if (const auto* checkout = dynamic_cast<const ae::CheckoutInitiatedEvent*>(&event)) {
        // The price is the event's value here, and the currency is found only among the
        // parameters, since LogAppEvent takes no currency argument.
        sdk_->LogAppEvent(
            "fb_mobile_initiated_checkout", checkout->price,
            Parameters{{"fb_num_items", 1},
                       {"fb_content_type", checkout->itemType.value_or("")},
                       {"fb_content_id", checkout->itemId.value_or("")},
                       {"fb_currency", checkout->currency.value_or("")},
                       {"fb_payment_info_available", checkout->isPaymentInfoAvailable ? 1 : 0}});
    } else if (const auto* rate = dynamic_cast<const ae::RateEvent*>(&event)) {
        // The rating is the event's value and its scale a parameter: 4 out of 5 sends 4 with
        // "fb_max_rating_value" 5.
        sdk_->LogAppEvent("fb_mobile_rate", rate->ratingValue,
                          Parameters{{"fb_content_type", rate->contentType.value_or("")},
                                     {"fb_content_id", rate->contentId.value_or("")},
                                     {"fb_max_rating_value", rate->maxRatingValue}});
    } else if (const auto* achievement = dynamic_cast<const ae::AchievementUnlockedEvent*>(&event)) {
        sdk_->LogAppEvent("fb_mobile_achievement_unlocked", std::nullopt,
                          Parameters{{"fb_description", achievement->description.value_or("")}});
    }
    // True means the event was not refused; it says nothing about delivery by the SDK.
    return true;
}

}  // namespace services::analytics
