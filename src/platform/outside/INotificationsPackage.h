#pragma once

#include <memory>

#include "platform/outside/INotificationsManager.h"
#include "platform/outside/NotificationsManagerSettings.h"

namespace platform::outside {

// The device's local-notifications package.
class INotificationsPackage {
  public:
    virtual ~INotificationsPackage() = default;
    // A manager with the given settings; it may already be initialised when the package keeps one.
    [[nodiscard]] virtual std::shared_ptr<INotificationsManager> CreateManager(
        const NotificationsManagerSettings& settings) = 0;
};

}  // namespace platform::outside
