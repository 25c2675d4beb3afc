#pragma once

#include <functional>
#include <optional>
#include <string>

namespace platform::outside {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

// What the consent service reports when a request or the form goes wrong.
struct ConsentError {
    int errorCode = 0;
    std::string message;
};

// How the consent information is asked for.
struct ConsentRequestParameters {
    // Tags the user as under the age of consent.
    bool tagForUnderAgeOfConsent = false;
};

// The ad-consent management service. Answers come back later, through the callbacks, with an error or
// none.
class IConsentSdk {
  public:
    using Answer = std::function<void(const std::optional<ConsentError>&)>;

    virtual ~IConsentSdk() = default;
    [[nodiscard]] virtual ConsentStatus GetConsentStatus() const = 0;
    // Refreshes what the service knows of the player's consent and region.
    virtual void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, Answer onUpdated) = 0;
    // Loads and shows the consent form when the player's region needs one; answers when the form is
    // dismissed, or at once when none is needed.
    virtual void LoadAndShowConsentFormIfRequired(Answer onDismissed) = 0;
};

}  // namespace platform::outside
