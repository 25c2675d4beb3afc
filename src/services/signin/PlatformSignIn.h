#pragma once

#include <memory>
#include <optional>
#include <string>

#include "data/account/IPlatformSignIn.h"

namespace services::signin {

class IAuthenticationSystem;

// The account layer's sign-in port answered by the platform's authentication system. Without one, no
// sign-in succeeds.
class PlatformSignIn final : public data::account::IPlatformSignIn {
  public:
    explicit PlatformSignIn(std::shared_ptr<IAuthenticationSystem> system);

    [[nodiscard]] std::string SocialNetworkName() const override;
    void Authenticate(OnSucceed onSucceed, OnError onError) override;
    [[nodiscard]] bool IsAuthenticated() const override;
    [[nodiscard]] std::optional<std::string> GetUserId() const override;

  private:
    std::shared_ptr<IAuthenticationSystem> system_;
};

}  // namespace services::signin
