/*
 * Lets scenes hold the city view and the installer that binds the city services, by entering both
 * in the component registry.
 */
#include "modules/wiring/CityComponents.h"

#include "modules/city/CityView.h"
#include "modules/wiring/CityModuleInstaller.h"
#include "platform/scenes/ComponentRegistry.h"
#include "platform/scenes/SceneFieldReaderJson.h"

namespace modules::wiring {

void RegisterCityComponents(platform::ComponentRegistry& registry) {
    registry.Register<city::CityView>();
    registry.Register<CityModuleInstaller>();
}

}  // namespace modules::wiring
