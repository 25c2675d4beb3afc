#pragma once

#include "platform/di/Installer.h"

namespace modules::wiring {

// Quest controllers under "LOCAL" and "SERVER" and the statistic goal checker under "CHECK_STATISTIC"
// (new per resolve), the group controller (new per resolve), the data service and the quest system
// (single). The game binds its further goal checkers by id.
class QuestsInstaller : public platform::Installer {
  public:
    void InstallBindings(platform::DiContainer& container) override;
};

}  // namespace modules::wiring
