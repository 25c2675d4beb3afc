#pragma once

#include <string_view>

#include "platform/di/Installer.h"

namespace platform {
class DiContainer;
}
#include "platform/objects/Cloneable.h"

namespace modules::wiring {

// Binds ICitySystem to CitySystem and the CitiesDictionary as single instances, the city model factory
// (number, record -> CityModel) and the controller factory (CityModel -> CityController, its ports from the
// container), and, when none is bound, the cities' task runner (BindCitiesTaskRunner).
class CityModuleInstaller : public platform::Cloneable<CityModuleInstaller>, public platform::Installer {
  public:
    void InstallBindings(platform::DiContainer& container) override;
    static constexpr std::string_view kTypeName = "CityModuleInstaller";
};

// Binds the cities' task runner over the engine's routines (from the container) unless one is bound.
void BindCitiesTaskRunner(platform::DiContainer& container);

}  // namespace modules::wiring
