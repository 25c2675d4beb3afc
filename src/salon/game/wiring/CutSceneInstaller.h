#pragma once

#include "platform/di/Installer.h"

namespace salon::game::wiring {

// Binds the cut-scene system, the game's cut-scene listener and the cut-scene controller factory (a view to
// the salon's controller), all single instances.
class CutSceneInstaller : public platform::Installer {
  public:
    void InstallBindings(platform::DiContainer& container) override;
};

}  // namespace salon::game::wiring
