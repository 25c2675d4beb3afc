#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/objects/Cloneable.h"
#include "services/notifications/LocalPushNotificationGenerator.h"

namespace platform {
class IDeviceClock;
class Localization;
}  // namespace platform
namespace modules::away::Primary {
class IAwayService;
}

namespace salon::game::notifications {

class INotificationsHelper;

// The salon's reminders for a player who leaves: the shop closes once the paid time away is over, and a
// new chapter or style can be unlocked, when that is expected before the shop closes.
class VeskoNotificationGenerator
    : public platform::Cloneable<VeskoNotificationGenerator,
                                 services::notifications::LocalPushNotificationGenerator> {
  public:
    static constexpr const char* CITY_CLOSED = "ZEZUVIDER_CLOSED";
    static constexpr const char* NEW_CHAPTER = "ZEZUVIDER_CHAPTER";
    static constexpr const char* NEW_STYLE = "ZEZUVIDER_CUT";
    static constexpr const char* TITLE_SUFFIX = "_TITLE";
    static constexpr const char* SUBTITLE_SUFFIX = "_TICKER";
    static constexpr const char* LOCALIZATION_SHEET = "NATIVE";
    static constexpr const char* kLogTag = "#LocalPush# ";

    // Registers with the notification component when the container has one; keeps the scene's services.
    void Inject(platform::DiContainer& container) override;

    // Empty, with a log line, when the scene's services are not bound.
    [[nodiscard]] std::vector<services::notifications::PendingNotification> GenerateNotifications() override;

    [[nodiscard]] const std::vector<services::notifications::PendingNotification>& pendingNotifications()
        const {
        return pendingNotifications_;
    }

    static constexpr std::string_view kTypeName = "VeskoNotificationGenerator";
    template <class V>
    void Describe(V&) {}

  private:
    void Create(const std::string& trackingType, int seconds);
    [[nodiscard]] std::string Localize(const std::string& key) const;

    std::vector<services::notifications::PendingNotification> pendingNotifications_;
    std::shared_ptr<modules::away::Primary::IAwayService> awayService_;
    std::shared_ptr<INotificationsHelper> notificationsHelper_;
    std::shared_ptr<const platform::IDeviceClock> deviceClock_;
    std::shared_ptr<const platform::Localization> localization_;
};

}  // namespace salon::game::notifications
