#pragma once

#include <optional>
#include <vector>

#include "platform/outside/LocalNotification.h"
#include "platform/outside/NotificationChannel.h"

namespace platform::outside {

// A manager of the device's local-notifications package; made by INotificationsPackage.
class INotificationsManager {
  public:
    virtual ~INotificationsManager() = default;

    virtual void Initialize(const std::vector<NotificationChannel>& channels) = 0;
    [[nodiscard]] virtual bool Initialized() const = 0;

    // Schedules the notification and answers its id; -1 (nothing scheduled) while not initialised.
    virtual int Schedule(const LocalNotification& notification) = 0;
    virtual void CancelAllNotifications() = 0;
    virtual void DismissAllNotifications() = 0;
    // The notification the app was last opened from, if any.
    [[nodiscard]] virtual std::optional<LocalNotification> GetLastNotification() = 0;

    virtual void OnFocusChanged(bool focused) = 0;
    // The manager's own per-frame work.
    virtual void Update() = 0;
    virtual void Destroy() = 0;
};

}  // namespace platform::outside
