#pragma once

#include "platform/di/Installer.h"

namespace modules::wiring {

// Binds the module's model and controller factories as singles; controllers take their views from the
// bound ITimedJobViewsPool when there is one.
class TimedJobsGameDefaultInstaller : public platform::Installer {
  public:
    void InstallBindings(platform::DiContainer& container) override;
};

}  // namespace modules::wiring
