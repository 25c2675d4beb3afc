/*
 * Adapts the platform's social SDK to the sign-in interface, so callers see only a network name, a
 * sign-in call and a user id. The signed-in state is not cached here: each query goes to the SDK.
 */
#pragma once

#include <memory>

#include "platform/outside/ISocialPlatformSdk.h"
#include "services/signin/AuthenticationReport.h"
#include "services/signin/IAuthenticationSystem.h"

namespace services::signin {

// Sign-in through the other mobile platform's social API.
class IOsAuthenticationSystem final : public IAuthenticationSystem,
                                      public std::enable_shared_from_this<IOsAuthenticationSystem> {
  public:
    // Objects must be owned by a shared_ptr for weak_from_this or shared_from_this to work.
    IOsAuthenticationSystem(std::shared_ptr<platform::outside::ISocialPlatformSdk> sdk,
                            std::shared_ptr<core::analytics_events::IAnalyticsProvider> analytics,
                            std::shared_ptr<platform::IPreferences> preferences);

    [[nodiscard]] std::string SocialNetworkName() const override { return "GameCenter"; }
    void Authenticate(OnSucceed onSucceed, OnError onError) override;
    // Needs a non-null SDK, since the pointer is used unchecked.
    [[nodiscard]] bool IsAuthenticated() const override { return sdk_->IsAuthenticated(); }
    [[nodiscard]] std::optional<std::string> GetUserId() const override;
    // Does nothing, so IsAuthenticated can still answer true afterwards.
    void SignOff() override {}

  private:
    std::shared_ptr<platform::outside::ISocialPlatformSdk> sdk_;
    AuthenticationReport report_;
    OnSucceed onAuthenticationSucceed_;
    OnError onAuthenticationError_;
};

}  // namespace services::signin
