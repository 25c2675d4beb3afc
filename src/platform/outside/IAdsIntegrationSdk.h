#pragma once

namespace platform::outside {

// The ad SDKs' set-up knobs the start-up tasks touch: where ad events are raised and the integration
// self-check. The rewarded-video side of the ad network is a separate service.
class IAdsIntegrationSdk {
  public:
    virtual ~IAdsIntegrationSdk() = default;
    // Raise the ads SDK's events on the main thread instead of its own.
    virtual void SetRaiseAdEventsOnMainThread(bool onMainThread) = 0;
    // Starts the executor that runs queued work on the main thread.
    virtual void InitializeMainThreadExecutor() = 0;
    // Asks the ad network's SDK to check its own integration and log the result.
    virtual void ValidateIntegration() = 0;
};

}  // namespace platform::outside
