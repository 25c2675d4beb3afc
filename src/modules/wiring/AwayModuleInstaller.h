#pragma once

#include "platform/di/Installer.h"

namespace modules::wiring {

// Binds IAwayService to AwayService as a single, over the bound time and simulator ports and settings.
class AwayModuleInstaller : public platform::Installer {
  public:
    void InstallBindings(platform::DiContainer& container) override;
};

}  // namespace modules::wiring
