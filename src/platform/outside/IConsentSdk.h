#pragma once

namespace platform::outside {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

// The user-consent service.
class IConsentSdk {
  public:
    virtual ~IConsentSdk() = default;
    [[nodiscard]] virtual ConsentStatus GetConsentStatus() const = 0;
};

}  // namespace platform::outside
