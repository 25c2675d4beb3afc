#pragma once

#include "platform/outside/IAdsIntegrationSdk.h"
#include "platform/outside/SdkCallLog.h"

namespace platform::outside {

// Stand-in for the ads SDK's set-up: records every call.
class RecordingAdsIntegrationSdk final : public IAdsIntegrationSdk {
  public:
    void SetRaiseAdEventsOnMainThread(bool onMainThread) override {
        log.Add("raiseAdEventsOnMainThread", {{"enabled", onMainThread ? "true" : "false"}});
    }
    void InitializeMainThreadExecutor() override { log.Add("initializeMainThreadExecutor"); }

    SdkCallLog log;
};

}  // namespace platform::outside
