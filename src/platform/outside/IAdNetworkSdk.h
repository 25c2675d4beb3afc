#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/subscription/Subscription.h"

namespace platform::outside {

// One ad impression's revenue record.
struct AdImpressionData {
    std::optional<double> revenue;
    std::string precision;
    std::string adNetwork;
    std::string country;
};

// The rewarded-video ad network SDK. Its events reach the handlers subscribed through Subscribe, on the
// main thread, until the subscription ends.
class IAdNetworkSdk {
  public:
    struct Handlers {
        std::function<void(int errorCode)> showFailed;
        std::function<void()> opened;
        std::function<void()> closed;
        std::function<void(const std::string& placement)> rewarded;
        std::function<void()> available;
        std::function<void()> unavailable;
        std::function<void(const AdImpressionData& impression)> impressionData;
    };
    virtual ~IAdNetworkSdk() = default;

    virtual Subscription Subscribe(Handlers handlers) = 0;

    virtual void Init(const std::string& applicationKey) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    [[nodiscard]] virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo() = 0;
    virtual void SetClientSideCallbacks(bool enabled) = 0;
    virtual void ShouldTrackNetworkState(bool enabled) = 0;
    virtual void SetAdaptersDebug(bool enabled) = 0;
    virtual void ValidateIntegration() = 0;
    virtual void OnApplicationPause(bool paused) = 0;
};

}  // namespace platform::outside
