#pragma once

namespace platform::outside {

// The ads SDK's set-up knobs the consent task touches: where ad events are raised and its main-thread
// executor. The ad network itself (rewarded video, its integration check) is IAdNetworkSdk.
class IAdsIntegrationSdk {
  public:
    virtual ~IAdsIntegrationSdk() = default;
    // Raise the ads SDK's events on the main thread instead of its own.
    virtual void SetRaiseAdEventsOnMainThread(bool onMainThread) = 0;
    // Starts the executor that runs queued work on the main thread.
    virtual void InitializeMainThreadExecutor() = 0;
};

}  // namespace platform::outside
