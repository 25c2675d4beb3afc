#include "salon/game/wiring/EconomyComponents.h"

#include "platform/scenes/ComponentRegistry.h"
#include "platform/scenes/SceneFieldReaderJson.h"
#include "salon/game/economy/ManagersView.h"
#include "salon/game/economy/ResourcesEffectsService.h"
#include "salon/game/wiring/ResourcesEffectsServiceInstaller.h"

namespace salon::game::economy {

void RegisterEconomyComponents(platform::ComponentRegistry& registry) {
    registry.Register<ManagersView>();
    registry.Register<ResourcesEffectsService>();
    registry.Register<ResourcesEffectsServiceInstaller>();
}

}  // namespace salon::game::economy
