#pragma once

namespace platform::outside {

// How a local-notifications manager handles what it is given.
struct NotificationsManagerSettings {
    // Keep scheduled notifications in the package's own queue.
    bool queueNotifications = true;
    // Clear shown and scheduled notifications when the app comes to the foreground, then schedule the
    // queued ones again.
    bool clearOnForegroundAndReschedule = true;
    // The package numbers the badge itself.
    bool automaticBadging = true;
};

}  // namespace platform::outside
