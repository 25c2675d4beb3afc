/*
 * Signs the player in with a single request to the social platform and reports the result to
 * analytics and the stored callbacks. There is no second attempt here: the first answer is final.
 */
#include "services/signin/IOsAuthenticationSystem.h"

namespace services::signin {

IOsAuthenticationSystem::IOsAuthenticationSystem(
    std::shared_ptr<platform::outside::ISocialPlatformSdk> sdk,
    std::shared_ptr<core::analytics_events::IAnalyticsProvider> analytics,
    std::shared_ptr<platform::IPreferences> preferences)
    : sdk_(std::move(sdk)),
      report_(std::move(analytics), std::move(preferences), {"Social", "Game Center", "Authentication"}) {}

void IOsAuthenticationSystem::Authenticate(OnSucceed onSucceed, OnError onError) {
    onAuthenticationSucceed_ = std::move(onSucceed);
    onAuthenticationError_ = std::move(onError);
    // Capturing a weak pointer lets the object be destroyed while the request is pending; a late
    // answer then finds nothing to lock and is dropped.
    std::weak_ptr<IOsAuthenticationSystem> self = weak_from_this();
    sdk_->Authenticate([self](bool success, const std::string& message) {
        const auto live = self.lock();
        if (!live) return;
        // A failure leaves the preference as it was; a success stores it before anyone hears of it.
        if (success) live->report_.SetHasBeenAuthenticated(true);
        live->report_.SendResult(success);
        if (success) {
            if (live->onAuthenticationSucceed_) live->onAuthenticationSucceed_(live->GetUserId());
        } else if (live->onAuthenticationError_) {
            // The platform's own message is passed on unchanged.
            live->onAuthenticationError_(message);
        }
    });
}

// Asks the platform each time instead of keeping the id, so the answer follows its current sign-in
// state.
std::optional<std::string> IOsAuthenticationSystem::GetUserId() const {
    if (!sdk_->IsAuthenticated()) return std::nullopt;
    return sdk_->LocalUserId();
}

}  // namespace services::signin
