#pragma once

#include <memory>

#include "platform/outside/IGamesServiceSdk.h"
#include "services/signin/AuthenticationReport.h"
#include "services/signin/IAuthenticationSystem.h"

namespace services::signin {

// Sign-in through the games service: a silent attempt first, the interactive one when it fails.
class AndroidAuthenticationSystem final : public IAuthenticationSystem,
                                          public std::enable_shared_from_this<AndroidAuthenticationSystem> {
  public:
    AndroidAuthenticationSystem(std::shared_ptr<platform::outside::IGamesServiceSdk> sdk,
                                std::shared_ptr<core::analytics_events::IAnalyticsProvider> analytics,
                                std::shared_ptr<platform::IPreferences> preferences);

    [[nodiscard]] std::string SocialNetworkName() const override { return "GooglePlay"; }
    void Authenticate(OnSucceed onSucceed, OnError onError) override;
    [[nodiscard]] bool IsAuthenticated() const override { return sdk_->IsAuthenticated(); }
    [[nodiscard]] std::optional<std::string> GetUserId() const override;
    // Only forgets the preference; the service keeps its own sign-in.
    void SignOff() override { report_.SetHasBeenAuthenticated(false); }

  private:
    void Finish(platform::outside::SignInStatus status);

    std::shared_ptr<platform::outside::IGamesServiceSdk> sdk_;
    AuthenticationReport report_;
    OnSucceed onAuthenticationSucceed_;
    OnError onAuthenticationError_;
};

}  // namespace services::signin
