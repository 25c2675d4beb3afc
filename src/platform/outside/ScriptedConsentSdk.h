#pragma once

#include "platform/outside/IConsentSdk.h"

namespace platform::outside {

// Stand-in: answers the status it is given.
class ScriptedConsentSdk final : public IConsentSdk {
  public:
    [[nodiscard]] ConsentStatus GetConsentStatus() const override { return status; }
    ConsentStatus status = ConsentStatus::Unknown;
};

}  // namespace platform::outside
