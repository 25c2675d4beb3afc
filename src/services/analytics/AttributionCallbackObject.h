#pragma once

#include <string>
#include <string_view>

#include "platform/objects/Cloneable.h"
#include "platform/outside/IAttributionCallbacks.h"

namespace services::analytics {

// Scene object that receives the attribution library's conversion callbacks. It only logs them: the game
// does not act on conversion data.
class AttributionCallbackObject : public platform::Cloneable<AttributionCallbackObject>,
                                  public platform::outside::IAttributionCallbacks {
  public:
    void onConversionDataSuccess(const std::string& conversionData) override;
    void onConversionDataFail(const std::string& error) override;
    void onAppOpenAttribution(const std::string& attributionData) override;
    void onAppOpenAttributionFailure(const std::string& error) override;

    static constexpr std::string_view kTypeName = "AttributionCallbackObject";
};

}  // namespace services::analytics
