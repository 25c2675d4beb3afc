#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/outside/SdkCallLog.h"

namespace platform::outside {

// The messaging platform's analytics: events by bare name, and four consent flags.
class IMessagingAnalyticsSdk {
  public:
    // The service's standard parameter names.
    static constexpr const char* kParameterCurrency = "currency";
    static constexpr const char* kParameterValue = "value";
    static constexpr const char* kParameterSource = "source";
    static constexpr const char* kParameterAdNetworkClickId = "aclid";
    static constexpr const char* kParameterLocation = "location";
    static constexpr const char* kParameterItemId = "item_id";

    virtual ~IMessagingAnalyticsSdk() = default;
    // May throw when the service fails.
    virtual void LogEvent(const std::string& name) = 0;
    // An event with typed parameters under the service's standard names, in order; may throw.
    virtual void LogEvent(const std::string& name,
                          const std::vector<std::pair<std::string, SdkValue>>& parameters) = 0;
    virtual void SetConsent(bool analyticsStorage, bool adStorage, bool adUserData,
                            bool adPersonalization) = 0;
};

}  // namespace platform::outside
