/*
 * Registers the city's view and installer component types with the component registry, which has
 * to happen before a scene that uses them is loaded.
 */
#include "salon/game/city/CityComponents.h"

#include "platform/scenes/ComponentRegistry.h"
#include "salon/game/city/VeskoCityGameInstaller.h"
#include "salon/game/city/VeskoCityView.h"

namespace salon::game::city {

void RegisterCityComponents(platform::ComponentRegistry& registry) {
    registry.Register<VeskoCityView>();
    registry.Register<VeskoCityGameInstaller>();
}

}  // namespace salon::game::city
