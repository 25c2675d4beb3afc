#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/analytics_events/IAnalyticsProvider.h"
#include "platform/prefs/IPreferences.h"

namespace services::signin {

// What every sign-in implementation records: the "Success" or "Fail" design event under its categories,
// and the "HasBeenAuthenticated" preference.
class AuthenticationReport {
  public:
    AuthenticationReport(std::shared_ptr<core::analytics_events::IAnalyticsProvider> analytics,
                         std::shared_ptr<platform::IPreferences> preferences,
                         std::vector<std::string> categories);

    void SendResult(bool success) const;
    void SetHasBeenAuthenticated(bool value) const;

  private:
    std::shared_ptr<core::analytics_events::IAnalyticsProvider> analytics_;
    std::shared_ptr<platform::IPreferences> preferences_;
    std::vector<std::string> categories_;
};

}  // namespace services::signin
