/*
 * Keeps notifications in two lists, the full history and those still pending, and gives out ids
 * only once initialised.
 */
#include "platform/outside/RecordingNotificationsManager.h"

#include <utility>

namespace platform::outside {

void RecordingNotificationsManager::Initialize(const std::vector<NotificationChannel>& newChannels) {
    ++initializeCount;
    // A refused attempt is still counted, but channels and state stay as they were, even from an
    // earlier success.
    if (refuseInitialize) return;
    channels = newChannels;
    initialized_ = true;
}

int RecordingNotificationsManager::Schedule(const LocalNotification& notification) {
    // The early -1 uses up no id, so the first accepted notification gets 1.
    if (!initialized_) return -1;
    LocalNotification kept = notification;
    kept.id = nextId_++;
    // The copy must come before the move below, which empties kept.
    scheduled.push_back(kept);
    pending.push_back(std::move(kept));
    return pending.back().id;
}

void RecordingNotificationsManager::CancelAllNotifications() {
    ++cancelAllCount;
    // History and id counter stay: after 1 and 2 are cancelled, the next id is 3.
    pending.clear();
}

void RecordingNotificationsManager::DismissAllNotifications() { ++dismissAllCount; }

std::optional<LocalNotification> RecordingNotificationsManager::GetLastNotification() {
    // Reading also clears the value, so a second call answers nullopt until OpenFrom is called
    // again.
    return std::exchange(openedFrom_, std::nullopt);
}

}  // namespace platform::outside
