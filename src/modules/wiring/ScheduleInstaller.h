#pragma once

#include "platform/di/Installer.h"

namespace modules::wiring {

// Binds IScheduleService to ScheduleService as a single, over the bound type converter, static records
// and (optional) listener.
class ScheduleInstaller : public platform::Installer {
  public:
    void InstallBindings(platform::DiContainer& container) override;
};

}  // namespace modules::wiring
