#pragma once

#include <functional>
#include <string>

namespace platform::outside {

// The other mobile platform's social API: its local user.
class ISocialPlatformSdk {
  public:
    using AuthenticateCallback = std::function<void(bool success, const std::string& message)>;
    virtual ~ISocialPlatformSdk() = default;
    virtual void Authenticate(AuthenticateCallback callback) = 0;
    [[nodiscard]] virtual bool IsAuthenticated() const = 0;
    [[nodiscard]] virtual std::string LocalUserId() const = 0;
};

}  // namespace platform::outside
