/*
 * Registers the managers view, the resources effects service and that service's installer, so that
 * one call makes the service and its installer known to the registry together.
 */
#include "salon/game/wiring/EconomyComponents.h"

#include "platform/scenes/ComponentRegistry.h"
#include "platform/scenes/SceneFieldReaderJson.h"
#include "salon/game/economy/ManagersView.h"
#include "salon/game/economy/ResourcesEffectsService.h"
#include "salon/game/wiring/ResourcesEffectsServiceInstaller.h"

namespace salon::game::wiring {

void RegisterEconomyComponents(platform::ComponentRegistry& registry) {
    registry.Register<economy::ManagersView>();
    registry.Register<economy::ResourcesEffectsService>();
    registry.Register<ResourcesEffectsServiceInstaller>();
}

}  // namespace salon::game::wiring
