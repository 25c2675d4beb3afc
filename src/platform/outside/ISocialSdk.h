/*
 * Lets callers start a social network's event library and send it purchases and events, with
 * completion of the start told through a callback. Parameter maps hold typed values and iterate in
 * key order.
 */
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/outside/SdkCallLog.h"

namespace platform::outside {

// A social network's app-events library.
class ISocialSdk {
  public:
    virtual ~ISocialSdk() = default;
    [[nodiscard]] virtual bool IsInitialized() const = 0;
    virtual void Init(std::function<void()> onInitialized) = 0;
    virtual void ActivateApp() = 0;
    virtual void LogPurchase(float amount, const std::string& currency,
                             const std::map<std::string, SdkValue>& parameters) = 0;
    // An empty amount means the event has none, which is distinct from an amount of zero.
    virtual void LogAppEvent(const std::string& name, std::optional<float> amount,
                             const std::map<std::string, SdkValue>& parameters) = 0;
};

}  // namespace platform::outside
