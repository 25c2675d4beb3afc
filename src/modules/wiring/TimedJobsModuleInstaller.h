#pragma once

#include "platform/di/Installer.h"

namespace modules::wiring {

// Binds ITimedJobsSystem to TimedJobsSystem as a single, over the bound model and controller factories.
class TimedJobsModuleInstaller : public platform::Installer {
  public:
    void InstallBindings(platform::DiContainer& container) override;
};

}  // namespace modules::wiring
