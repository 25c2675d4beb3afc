#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform::outside {

enum class ResourceFlow { Source, Sink };
enum class ErrorSeverity { Debug, Info, Warning, Error, Critical };

// The product-analytics service: design events, resource flows, store purchases and errors.
class IProductAnalyticsSdk {
  public:
    virtual ~IProductAnalyticsSdk() = default;
    virtual void Initialize() = 0;
    // The service's configured resource currency names; the game may correct entries in place.
    virtual std::vector<std::string>& ResourceCurrencies() = 0;
    virtual void AddDesignEvent(const std::string& eventName, std::optional<float> value) = 0;
    virtual void AddBusinessEvent(const std::string& currency, int amount, const std::string& itemType,
                                  const std::string& itemId, const std::string& cartType,
                                  const std::string& receipt, const std::string& signature) = 0;
    virtual void AddResourceEvent(ResourceFlow flow, const std::string& currency, float amount,
                                  const std::string& itemType, const std::string& itemId) = 0;
    virtual void AddErrorEvent(ErrorSeverity severity, const std::string& message) = 0;
};

}  // namespace platform::outside
