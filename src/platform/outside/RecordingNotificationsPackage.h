#pragma once

#include <memory>

#include "platform/outside/INotificationsPackage.h"
#include "platform/outside/RecordingNotificationsManager.h"

namespace platform::outside {

// A stand-in package that keeps one recording manager and hands it out each time one is created, so a
// test can look at it (and set what the app was opened from) before and after its owner runs.
class RecordingNotificationsPackage : public INotificationsPackage {
  public:
    [[nodiscard]] std::shared_ptr<INotificationsManager> CreateManager(
        const NotificationsManagerSettings& settings) override {
        ++createCount;
        manager->settings = settings;
        return manager;
    }

    std::shared_ptr<RecordingNotificationsManager> manager =
        std::make_shared<RecordingNotificationsManager>();
    int createCount = 0;
};

}  // namespace platform::outside
