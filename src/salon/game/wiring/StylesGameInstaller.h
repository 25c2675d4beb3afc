#pragma once

#include "platform/di/Installer.h"

namespace salon::game::wiring {

// Binds the styles feature, all single instances: the styles table of the game data, the new-styles
// service over the statistics, the style controller factory, the styles system with its events listener
// and its persistence service, and the style visuals over the visual settings.
class StylesGameInstaller : public platform::Installer {
  public:
    void InstallBindings(platform::DiContainer& container) override;
};

}  // namespace salon::game::wiring
