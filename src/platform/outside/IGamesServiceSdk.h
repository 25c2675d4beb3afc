/*
 * Abstract interface to player sign-in: both sign-in methods hand their outcome to the given
 * callback as a SignInStatus, while the const queries return their answer directly.
 */
#pragma once

#include <functional>
#include <string>

#include "platform/outside/SignInStatus.h"

namespace platform::outside {

// The games-service sign-in of the Android platform.
class IGamesServiceSdk {
  public:
    using StatusCallback = std::function<void(SignInStatus)>;
    virtual ~IGamesServiceSdk() = default;
    virtual void SilentSignIn(StatusCallback callback) = 0;
    virtual void ManualSignIn(StatusCallback callback) = 0;
    [[nodiscard]] virtual bool IsAuthenticated() const = 0;
    [[nodiscard]] virtual std::string LocalUserId() const = 0;
};

}  // namespace platform::outside
