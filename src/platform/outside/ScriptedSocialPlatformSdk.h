#pragma once

#include "platform/outside/ISocialPlatformSdk.h"

namespace platform::outside {

// Stand-in for the social API: Authenticate answers at once with the scripted outcome.
class ScriptedSocialPlatformSdk final : public ISocialPlatformSdk {
  public:
    void Authenticate(AuthenticateCallback callback) override {
        authenticated = succeed;
        if (callback) callback(succeed, succeed ? std::string() : failureMessage);
    }
    [[nodiscard]] bool IsAuthenticated() const override { return authenticated; }
    [[nodiscard]] std::string LocalUserId() const override { return userId; }

    bool succeed = true;
    std::string failureMessage = "The user canceled the sign-in.";
    bool authenticated = false;
    std::string userId = "G:0001";
};

}  // namespace platform::outside
