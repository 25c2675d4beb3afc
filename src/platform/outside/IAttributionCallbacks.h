#pragma once

#include <string>

namespace platform::outside {

// The conversion-data callbacks the attribution library calls on the object given at set-up.
class IAttributionCallbacks {
  public:
    virtual ~IAttributionCallbacks() = default;
    virtual void onConversionDataSuccess(const std::string& conversionData) = 0;
    virtual void onConversionDataFail(const std::string& error) = 0;
    virtual void onAppOpenAttribution(const std::string& attributionData) = 0;
    virtual void onAppOpenAttributionFailure(const std::string& error) = 0;
};

}  // namespace platform::outside
