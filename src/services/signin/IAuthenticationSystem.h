#pragma once

#include <functional>
#include <optional>
#include <string>

namespace services::signin {

// The platform's games-service sign-in, as the game uses it.
class IAuthenticationSystem {
  public:
    using OnSucceed = std::function<void(const std::optional<std::string>& userId)>;
    using OnError = std::function<void(const std::string& message)>;

    // Preference (1 or 0) kept by every implementation: whether the last sign-in succeeded.
    static constexpr const char* kHasBeenAuthenticated = "HasBeenAuthenticated";

    virtual ~IAuthenticationSystem() = default;
    [[nodiscard]] virtual std::string SocialNetworkName() const = 0;
    virtual void Authenticate(OnSucceed onSucceed, OnError onError) = 0;
    [[nodiscard]] virtual bool IsAuthenticated() const = 0;
    // None when not signed in.
    [[nodiscard]] virtual std::optional<std::string> GetUserId() const = 0;
    virtual void SignOff() = 0;
};

}  // namespace services::signin
