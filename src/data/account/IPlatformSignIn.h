#pragma once

#include <functional>
#include <optional>
#include <string>

namespace data::account {

// The platform's games-service sign-in as the account layer uses it. The sign-in service records the
// outcome of every attempt under the preference "HasBeenAuthenticated" before it calls back.
class IPlatformSignIn {
  public:
    using OnSucceed = std::function<void(const std::optional<std::string>& userId)>;
    using OnError = std::function<void(const std::string& message)>;

    virtual ~IPlatformSignIn() = default;

    // The platform's name for linked accounts ("GooglePlay").
    [[nodiscard]] virtual std::string SocialNetworkName() const = 0;
    // Signs in silently, then interactively; calls back once, later, with the platform user id or an error.
    virtual void Authenticate(OnSucceed onSucceed, OnError onError) = 0;
    [[nodiscard]] virtual bool IsAuthenticated() const = 0;
    // The platform player id; none while not signed in.
    [[nodiscard]] virtual std::optional<std::string> GetUserId() const = 0;
};

}  // namespace data::account
