/*
 * Adds ManagersView and ResourcesEffectsService to the component registry that the caller passes
 * in, which makes both types known to it.
 */
#include "salon/game/economy/EconomyComponents.h"

#include "platform/scenes/ComponentRegistry.h"
#include "salon/game/economy/ManagersView.h"
#include "salon/game/economy/ResourcesEffectsService.h"

namespace salon::game::economy {

void RegisterEconomyComponents(platform::ComponentRegistry& registry) {
    registry.Register<ManagersView>();
    registry.Register<ResourcesEffectsService>();
}

}  // namespace salon::game::economy
