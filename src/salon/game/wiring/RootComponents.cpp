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

namespace salon::game::root {

void RegisterRootComponents(platform::ComponentRegistry& registry) {
    registry.Register<GameSystem>();
    registry.Register<EnableChildObjects>();
    registry.Register<DisableChildObjects>();
    registry.Register<ShowChildObjects>();
    registry.Register<AnimationFinishedInformer>();
    registry.Register<GameSceneInstaller>();
    registry.Register<VeskoGeneralSettingsInstaller>();
    RegisterGameTasks(registry);
}

}  // namespace salon::game::root
