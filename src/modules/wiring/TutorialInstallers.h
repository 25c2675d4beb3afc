#pragma once

#include "platform/di/Installer.h"

namespace modules::wiring {

// Binds ITutorialsService to TutorialsService as a single, over the bound settings provider and the
// game's TutorialControllerFactory.
class TutorialModuleInstaller : public platform::Installer {
  public:
    void InstallBindings(platform::DiContainer& container) override;
};

// The module's defaults for the progress port and the listener (single each), then the module.
class DefaultTutorialGameInstaller : public platform::Installer {
  public:
    void InstallBindings(platform::DiContainer& container) override;
};

}  // namespace modules::wiring
