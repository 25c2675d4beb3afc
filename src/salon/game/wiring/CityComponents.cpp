/*
 * Registers the salon's city view and city installer as component types in the registry that the
 * caller passes in.
 */
#include "salon/game/wiring/CityComponents.h"

#include "platform/scenes/ComponentRegistry.h"
#include "platform/scenes/SceneFieldReaderJson.h"
#include "salon/game/city/VeskoCityView.h"
#include "salon/game/wiring/VeskoCityGameInstaller.h"

namespace salon::game::wiring {

void RegisterCityComponents(platform::ComponentRegistry& registry) {
    registry.Register<city::VeskoCityView>();
    registry.Register<VeskoCityGameInstaller>();
}

}  // namespace salon::game::wiring
