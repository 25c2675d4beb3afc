/*
 * Writes sign-in outcomes to analytics and to the preferences, each independently of the other, so
 * either collaborator may be null.
 */
#include "services/signin/AuthenticationReport.h"

#include "core/analytics_events/DesignEvent.h"
#include "services/signin/IAuthenticationSystem.h"

namespace services::signin {

AuthenticationReport::AuthenticationReport(
    std::shared_ptr<core::analytics_events::IAnalyticsProvider> analytics,
    std::shared_ptr<platform::IPreferences> preferences, std::vector<std::string> categories)
    : analytics_(std::move(analytics)),
      preferences_(std::move(preferences)),
      categories_(std::move(categories)) {}

// The outcome is the event's name and the categories say where it belongs, so implementations
// differ only in the categories they pass.
void AuthenticationReport::SendResult(bool success) const {
    if (!analytics_) return;
    analytics_->SendEvent(core::analytics_events::DesignEvent(
        success ? "Success" : "Fail", std::map<std::string, std::string>{}, categories_));
}

// Stored as an integer, 1 for true and 0 for false.
void AuthenticationReport::SetHasBeenAuthenticated(bool value) const {
    if (preferences_) preferences_->SetInt(IAuthenticationSystem::kHasBeenAuthenticated, value ? 1 : 0);
}

}  // namespace services::signin
