#pragma once

#include <string>

namespace platform::outside {

// The messaging platform's analytics: events by bare name, and four consent flags.
class IMessagingAnalyticsSdk {
  public:
    virtual ~IMessagingAnalyticsSdk() = default;
    // May throw when the service fails.
    virtual void LogEvent(const std::string& name) = 0;
    virtual void SetConsent(bool analyticsStorage, bool adStorage, bool adUserData,
                            bool adPersonalization) = 0;
};

}  // namespace platform::outside
