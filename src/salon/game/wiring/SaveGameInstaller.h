#pragma once

#include "platform/di/Installer.h"

namespace salon::game {

// Binds the builder of the salon's save record.
class SaveGameInstaller : public platform::Installer {
  public:
    void InstallBindings(platform::DiContainer& container) override;
};

}  // namespace salon::game
