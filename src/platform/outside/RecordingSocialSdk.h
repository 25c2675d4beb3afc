#pragma once

#include "platform/outside/ISocialSdk.h"

namespace platform::outside {

// Stand-in for the social library: records every call; Init completes at once unless told to wait, in
// which case CompleteInit finishes it.
class RecordingSocialSdk final : public ISocialSdk {
  public:
    [[nodiscard]] bool IsInitialized() const override { return initialized_; }
    void Init(std::function<void()> onInitialized) override;
    void ActivateApp() override { log.Add("activateApp"); }
    void LogPurchase(float amount, const std::string& currency,
                     const std::map<std::string, SdkValue>& parameters) override;
    void LogAppEvent(const std::string& name, std::optional<float> amount,
                     const std::map<std::string, SdkValue>& parameters) override;
    void CompleteInit();

    bool initCompletesAtOnce = true;
    SdkCallLog log;

  private:
    bool initialized_ = false;
    std::function<void()> pending_;
};

}  // namespace platform::outside
