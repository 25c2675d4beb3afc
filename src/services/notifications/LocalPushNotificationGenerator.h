#pragma once

#include <memory>
#include <vector>

#include "platform/objects/Component.h"
#include "platform/objects/Ref.h"
#include "services/notifications/PendingNotification.h"

namespace services::notifications {

class LocalPushNotificationApi;

// A scene component that contributes notifications when the player leaves the game. Once injected it
// registers itself with the notification component; GenerateNotifications is asked each time
// notifications are scheduled and answers an empty list when it has nothing.
class LocalPushNotificationGenerator : public platform::Component {
  public:
    void Inject(platform::DiContainer& container) override;
    void InjectDependencies(const platform::Ref<LocalPushNotificationApi>& localPushSystem);

    [[nodiscard]] virtual std::vector<PendingNotification> GenerateNotifications() = 0;

    [[nodiscard]] const platform::Ref<LocalPushNotificationApi>& LocalPushSystem() const {
        return localPushSystem_;
    }

  private:
    platform::Ref<LocalPushNotificationApi> localPushSystem_;
};

}  // namespace services::notifications
