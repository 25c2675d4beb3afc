#pragma once

#include <memory>

#include "services/signin/AuthenticationReport.h"
#include "services/signin/IAuthenticationSystem.h"

namespace services::signin {

// Sign-in while developing: succeeds exactly when the forced social flag is set.
class EditorAuthenticationSystem final : public IAuthenticationSystem {
  public:
    explicit EditorAuthenticationSystem(std::shared_ptr<platform::IPreferences> preferences);

    [[nodiscard]] std::string SocialNetworkName() const override { return "Editor"; }
    void Authenticate(OnSucceed onSucceed, OnError onError) override;
    [[nodiscard]] bool IsAuthenticated() const override { return forceEditorSocial_ && authenticated_; }
    [[nodiscard]] std::optional<std::string> GetUserId() const override;
    // Forgets the sign-in and the preference, as the platforms do.
    void SignOff() override {
        authenticated_ = false;
        report_.SetHasBeenAuthenticated(false);
    }

    bool forceEditorSocial_ = false;
    std::string forcedEditorSocialUserId_ = "forcedSocialUserId000001";

  private:
    AuthenticationReport report_;
    bool authenticated_ = false;
    OnSucceed onAuthenticationSucceed_;
    OnError onAuthenticationError_;
};

}  // namespace services::signin
