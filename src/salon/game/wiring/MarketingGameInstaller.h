#pragma once

#include "platform/di/Installer.h"

namespace salon::game::wiring {

// Binds the marketing ports, all single instances: the campaign records, the events listener, the bonus
// provider and the unlocked-styles count.
class MarketingGameInstaller : public platform::Installer {
  public:
    void InstallBindings(platform::DiContainer& container) override;
};

}  // namespace salon::game::wiring
