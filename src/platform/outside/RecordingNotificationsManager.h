#pragma once

#include <optional>
#include <vector>

#include "platform/outside/INotificationsManager.h"
#include "platform/outside/NotificationsManagerSettings.h"

namespace platform::outside {

// A stand-in notifications manager that keeps what it is asked to do: the notifications scheduled (with
// their ids), those still pending, every cancel and dismiss, focus changes, frames and destruction. The
// notification the app was opened from is set with OpenFrom and answered once, as a launch intent is.
class RecordingNotificationsManager : public INotificationsManager {
  public:
    void Initialize(const std::vector<NotificationChannel>& channels) override;
    [[nodiscard]] bool Initialized() const override { return initialized_; }

    int Schedule(const LocalNotification& notification) override;
    void CancelAllNotifications() override;
    void DismissAllNotifications() override;
    [[nodiscard]] std::optional<LocalNotification> GetLastNotification() override;

    void OnFocusChanged(bool focused) override { focusChanges.push_back(focused); }
    void Update() override { ++updateCount; }
    void Destroy() override { ++destroyCount; }

    // The app is launched or brought back from this notification.
    void OpenFrom(LocalNotification notification) { openedFrom_ = std::move(notification); }

    // While set, Initialize leaves the manager uninitialised (the device refused the channels).
    bool refuseInitialize = false;

    NotificationsManagerSettings settings;  // as last created with
    std::vector<NotificationChannel> channels;
    std::vector<LocalNotification> scheduled;  // every notification ever scheduled, in order
    std::vector<LocalNotification> pending;    // scheduled and not cancelled since
    int initializeCount = 0;
    int cancelAllCount = 0;
    int dismissAllCount = 0;
    int updateCount = 0;
    int destroyCount = 0;
    std::vector<bool> focusChanges;

  private:
    bool initialized_ = false;
    int nextId_ = 1;
    std::optional<LocalNotification> openedFrom_;
};

}  // namespace platform::outside
