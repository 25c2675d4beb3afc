/*
 * Abstract interface to install attribution: calls go out through its pure virtual methods, and
 * conversion data comes back through the IAttributionCallbacks object handed to InitSdk.
 */
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/outside/IAttributionCallbacks.h"

namespace platform::outside {

// The install-attribution library.
class IAttributionSdk {
  public:
    virtual ~IAttributionSdk() = default;
    // The weak pointer does not keep the callbacks alive: the caller must hold its own shared_ptr
    // for as long as it wants answers.
    virtual void InitSdk(const std::string& appKey, const std::string& appId,
                         std::weak_ptr<IAttributionCallbacks> callbacks) = 0;
    virtual void EnableTcfDataCollection(bool enabled) = 0;
    virtual void StartSdk() = 0;
    virtual void SetCustomerUserId(const std::string& userId) = 0;
    virtual void SetCurrencyCode(const std::string& currencyCode) = 0;
    virtual void SendEvent(const std::string& name, const std::map<std::string, std::string>& values) = 0;
    // The service's id for this device; empty until it has one.
    [[nodiscard]] virtual std::string GetAttributionId() const = 0;
};

}  // namespace platform::outside
