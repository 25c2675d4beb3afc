#pragma once

#include <string_view>

#include "platform/di/Installer.h"
#include "platform/objects/Cloneable.h"

namespace salon::game::wiring {

// Binds the employees feature, all single instances, in this order: the employee's sub-controller
// factories, IEmployeesSpawnService, IEmployeesActivationService, IEmployeesLevelProviderService,
// IEmployeesEventsListener, IEmployeesStaticModelsService, IEmployeesPriorityService and IEmployeesSystem
// (over those ports and the people record of the save held in memory).
class EmployeesGameInstaller : public platform::Cloneable<EmployeesGameInstaller>,
                               public platform::Installer {
  public:
    void InstallBindings(platform::DiContainer& container) override;
    static constexpr std::string_view kTypeName = "EmployeesGameInstaller";
};

}  // namespace salon::game::wiring
