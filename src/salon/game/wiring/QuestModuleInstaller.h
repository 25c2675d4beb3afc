#pragma once

#include "platform/di/Installer.h"

namespace salon::game {

// The salon's quest system (as itself), its save service (to both save ports and itself) and its
// completion listener, all single.
class QuestModuleInstaller : public platform::Installer {
  public:
    void InstallBindings(platform::DiContainer& container) override;
};

}  // namespace salon::game
