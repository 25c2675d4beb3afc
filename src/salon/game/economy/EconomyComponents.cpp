#include "salon/game/economy/EconomyComponents.h"

#include "platform/scenes/ComponentRegistry.h"
#include "salon/game/economy/ResourcesEffectsService.h"

namespace salon::game::economy {

void RegisterEconomyComponents(platform::ComponentRegistry& registry) {
    registry.Register<ResourcesEffectsService>();
}

}  // namespace salon::game::economy
