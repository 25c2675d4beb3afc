#pragma once

#include "platform/di/Installer.h"

namespace salon::game::notifications {

// Binds INotificationsHelper to VeskoNotificationsHelper as a single instance.
class NotificationsGameInstaller : public platform::Installer {
  public:
    void InstallBindings(platform::DiContainer& container) override;
};

}  // namespace salon::game::notifications
