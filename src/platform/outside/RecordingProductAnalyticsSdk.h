/*
 * Pairs a call log with a resource-currency list that callers edit directly. Event methods add to
 * the log; changes to the currency list do not show up there and have to be checked on the list
 * itself.
 */
#pragma once

#include "platform/outside/IProductAnalyticsSdk.h"
#include "platform/outside/SdkCallLog.h"

namespace platform::outside {

// Stand-in for the product-analytics service: records every call.
class RecordingProductAnalyticsSdk final : public IProductAnalyticsSdk {
  public:
    void Initialize() override;
    // Returns the member by reference, so entries the caller adds land in currencies. The
    // reference is valid only as long as this object lives.
    std::vector<std::string>& ResourceCurrencies() override { return currencies; }
    void AddDesignEvent(const std::string& eventName, std::optional<float> value) override;
    void AddBusinessEvent(const std::string& currency, int amount, const std::string& itemType,
                          const std::string& itemId, const std::string& cartType, const std::string& receipt,
                          const std::string& signature) override;
    void AddResourceEvent(ResourceFlow flow, const std::string& currency, float amount,
                          const std::string& itemType, const std::string& itemId) override;
    void AddErrorEvent(ErrorSeverity severity, const std::string& message) override;

    std::vector<std::string> currencies;
    SdkCallLog log;
};

}  // namespace platform::outside
