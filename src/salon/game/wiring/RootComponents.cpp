/*
 * Registers the component types of the game root in one registry: the game system, the behaviours
 * that switch or report on objects, two installers and the game tasks. Since the installers are
 * registered like other components, they can be created by type in the same way.
 */
#include "salon/game/wiring/RootComponents.h"

#include "platform/scenes/ComponentRegistry.h"
#include "platform/scenes/SceneFieldReaderJson.h"
#include "salon/game/root/AnimationFinishedInformer.h"
#include "salon/game/root/DisableChildObjects.h"
#include "salon/game/root/EnableChildObjects.h"
#include "salon/game/root/GameSystem.h"
#include "salon/game/root/ShowChildObjects.h"
#include "salon/game/root/tasks/GameTasks.h"
#include "salon/game/wiring/GameSceneInstaller.h"
#include "salon/game/wiring/VeskoGeneralSettingsInstaller.h"

namespace salon::game::wiring {

void RegisterRootComponents(platform::ComponentRegistry& registry) {
    registry.Register<root::GameSystem>();
    registry.Register<root::EnableChildObjects>();
    registry.Register<root::DisableChildObjects>();
    registry.Register<root::ShowChildObjects>();
    registry.Register<root::AnimationFinishedInformer>();
    registry.Register<GameSceneInstaller>();
    registry.Register<VeskoGeneralSettingsInstaller>();
    // The tasks keep their own list behind this call, so a new task does not need a line here.
    root::RegisterGameTasks(registry);
}

}  // namespace salon::game::wiring
