#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/objects/Cloneable.h"
#include "services/notifications/LocalPushNotificationGenerator.h"

namespace platform {
class IDeviceClock;
}

namespace devtools::cheats {

// Two test notifications, due 5 and 10 seconds after the notifications are collected, for a scene that
// places this generator.
class TestNotificationGenerator
    : public platform::Cloneable<TestNotificationGenerator,
                                 services::notifications::LocalPushNotificationGenerator> {
  public:
    static constexpr int kCount = 2;

    // Registers with the notification component when the container has one.
    void Inject(platform::DiContainer& container) override;

    // Empty, with a log line, without the device clock.
    [[nodiscard]] std::vector<services::notifications::PendingNotification> GenerateNotifications() override;

    static constexpr std::string_view kTypeName = "TestNotificationGenerator";
    template <class V>
    void Describe(V&) {}

  private:
    std::shared_ptr<const platform::IDeviceClock> deviceClock_;
};

}  // namespace devtools::cheats
