#pragma once

#include "platform/di/Installer.h"

namespace salon::game::wiring {

// Binds the bonus module over the salon's bonus table, its applicators and listener, the zones' and
// employees' bonus calculators and the bonus queries (IBonusService, also as the boost's bonus port), all
// single instances.
class VeskoBonusInstaller : public platform::Installer {
  public:
    void InstallBindings(platform::DiContainer& container) override;
};

}  // namespace salon::game::wiring
