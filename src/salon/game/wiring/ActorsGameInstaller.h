#pragma once

#include "platform/di/Installer.h"

namespace salon::game::wiring {

// Binds the cut-scene actors, all single instances: the actors system of the rules, its spawn service over
// the people system and its style service over the styles system.
class ActorsGameInstaller : public platform::Installer {
  public:
    void InstallBindings(platform::DiContainer& container) override;
};

}  // namespace salon::game::wiring
