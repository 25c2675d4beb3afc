/*
 * Signs the player in through the games service and passes one final outcome to the stored
 * callbacks. Authenticate tries silently, falls back to the manual request, and both routes end in
 * Finish, which updates the preference and analytics before the caller is told.
 */
#include "services/signin/AndroidAuthenticationSystem.h"

#include "platform/log/Log.h"

namespace services::signin {

using platform::outside::SignInStatus;

AndroidAuthenticationSystem::AndroidAuthenticationSystem(
    std::shared_ptr<platform::outside::IGamesServiceSdk> sdk,
    std::shared_ptr<core::analytics_events::IAnalyticsProvider> analytics,
    std::shared_ptr<platform::IPreferences> preferences)
    : sdk_(std::move(sdk)),
      report_(std::move(analytics), std::move(preferences),
              {"Social", "Google Play Game Services", "Authentication"}) {}

// A new call replaces the callbacks of an earlier one, so an answer still pending from before
// reaches the newer callbacks.
void AndroidAuthenticationSystem::Authenticate(OnSucceed onSucceed, OnError onError) {
    onAuthenticationSucceed_ = std::move(onSucceed);
    onAuthenticationError_ = std::move(onError);
    platform::Log::Info("#SignIn# Signing in to the games service");
    // The service may answer after this object is gone; then the answer is dropped.
    std::weak_ptr<AndroidAuthenticationSystem> self = weak_from_this();
    sdk_->SilentSignIn([self](SignInStatus status) {
        const auto live = self.lock();
        if (!live) return;
        if (status == SignInStatus::Success) {
            live->Finish(status);
            return;
        }
        platform::Log::Info("#SignIn# Silent sign-in failed (" + platform::outside::SignInStatusName(status) +
                            "); asking the player");
        // A silent failure is not reported by itself; only the manual result counts. The weak
        // pointer is captured again so that waiting for the player does not keep this object
        // alive.
        live->sdk_->ManualSignIn([self](SignInStatus manual) {
            if (const auto again = self.lock()) again->Finish(manual);
        });
    });
}

std::optional<std::string> AndroidAuthenticationSystem::GetUserId() const {
    if (!sdk_->IsAuthenticated()) return std::nullopt;
    return sdk_->LocalUserId();
}

// Success stores 1 and failure stores 0, so a failed attempt also erases an earlier success. The
// error callback receives the status name as its message.
void AndroidAuthenticationSystem::Finish(SignInStatus status) {
    const bool success = status == SignInStatus::Success;
    report_.SetHasBeenAuthenticated(success);
    report_.SendResult(success);
    if (success) {
        if (onAuthenticationSucceed_) onAuthenticationSucceed_(GetUserId());
    } else if (onAuthenticationError_) {
        onAuthenticationError_(platform::outside::SignInStatusName(status));
    }
}

}  // namespace services::signin
