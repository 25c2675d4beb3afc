#pragma once

#include "platform/di/Installer.h"

namespace salon::game::wiring {

// Binds the salon's GameplayEventsListener as one single instance, under IGameplayEventsListener and its
// own type.
class GameplayEventsInstaller : public platform::Installer {
  public:
    void InstallBindings(platform::DiContainer& container) override;
};

}  // namespace salon::game::wiring
