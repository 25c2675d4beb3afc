/*
 * Registers the template's installers and the warehouse start-up task with the scene component
 * registry. Registering an installer makes its type known but binds nothing; the bindings come
 * from its InstallBindings, which is given a DiContainer.
 */
#include "framework_extras/wiring/TemplateSystemsComponents.h"

#include "framework_extras/systems/TaskInitWarehouses.h"
#include "framework_extras/wiring/DIRankingInstaller.h"
#include "framework_extras/wiring/TemplateInstallers.h"
#include "platform/scenes/ComponentRegistry.h"
#include "platform/scenes/SceneFieldReaderJson.h"

namespace framework_extras::wiring {

// An installer added to the template needs its own line here, or this function leaves it unknown
// to the registry.
void RegisterTemplateSystemsComponents(platform::ComponentRegistry& registry) {
    registry.Register<DIWarehousesInstaller>();
    registry.Register<DIBuildingInstaller>();
    registry.Register<DIBuildingsEventsDispatcher>();
    registry.Register<DICharacterInstaller>();
    registry.Register<DIChestInstaller>();
    registry.Register<DIItemInstaller>();
    registry.Register<DIInventoryServiceInstaller>();
    registry.Register<DIPlayerInstaller>();
    registry.Register<DIInboxSystemInstaller>();
    registry.Register<DIFriendSystemInstaller>();
    registry.Register<DIQuestsSystemInstaller>();
    registry.Register<DISeasonsInstaller>();
    registry.Register<DIFactoriesInstaller>();
    registry.Register<DIRankingInstaller>();
    // The one entry that comes from the systems namespace.
    registry.Register<systems::TaskInitWarehouses>();
}

}  // namespace framework_extras::wiring
