/*
 * Registers the city view and the city module installer with the registry it is given.
 */
#include "modules/city/CityComponents.h"

#include "modules/city/CityModuleInstaller.h"
#include "modules/city/CityView.h"
#include "platform/scenes/ComponentRegistry.h"

namespace modules::city {

void RegisterCityComponents(platform::ComponentRegistry& registry) {
    registry.Register<CityView>();
    registry.Register<CityModuleInstaller>();
}

}  // namespace modules::city
