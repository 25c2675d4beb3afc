#pragma once

#include <string_view>

#include "platform/di/Installer.h"
#include "platform/objects/Cloneable.h"

namespace modules::city {

// Binds ICitySystem to CitySystem and the CitiesDictionary as single instances, the city model factory
// (number, record -> CityModel) and the controller factory (CityModel -> CityController, its ports from the
// container), and, when none is bound, a task runner over this installer's engine for the cities' tasks.
class CityModuleInstaller : public platform::Cloneable<CityModuleInstaller>, public platform::Installer {
  public:
    void InstallBindings(platform::DiContainer& container) override;
    static constexpr std::string_view kTypeName = "CityModuleInstaller";
};

}  // namespace modules::city
