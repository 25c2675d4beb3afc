/*
 * Fills the component registry and the action table of the state machine library with the types
 * that scenes and machines may use. One function runs through the layers, data, services, core,
 * platform, modules, rules and the salon's own, and mostly delegates to a registration function
 * for each group. Components go into the registry and actions into the table, and some groups fill
 * both in one call. A new type joins the game through one of those group functions or through a
 * line of its own here.
 */
#include "salon/game/wiring/GameComponents.h"

#include "core/wiring/AssetComponents.h"
#include "core/wiring/FsmWrapperComponents.h"
#include "core/wiring/UiFrameworkComponents.h"
#include "data/save/SaveSettings.h"
#include "data/save/TaskLoadGame.h"
#include "data/wiring/ServerComponents.h"
#include "modules/wiring/CameraComponents.h"
#include "modules/wiring/CityComponents.h"
#include "modules/wiring/CoreTutorialComponents.h"
#include "modules/wiring/PeopleComponents.h"
#include "modules/wiring/QueueComponents.h"
#include "modules/wiring/TimeComponents.h"
#include "modules/wiring/ZoneComponents.h"
#include "platform/fsm/MachineLibrary.h"
#include "platform/fsm/actions/StockActions.h"
#include "platform/scenes/ComponentRegistry.h"
#include "platform/scenes/SceneFieldReaderJson.h"
#include "platform/wiring/AnimationComponents.h"
#include "platform/wiring/FsmComponents.h"
#include "platform/wiring/PathfindingComponents.h"
#include "platform/wiring/PhysicsComponents.h"
#include "platform/wiring/RenderingComponents.h"
#include "platform/wiring/UiComponents.h"
#include "salon/game/clients/actions/ClientGameActions.h"
#include "salon/game/cutscenes/actions/CutSceneActorActions.h"
#include "salon/game/cutscenes/actions/CutSceneGameActions.h"
#include "salon/game/employees/actions/EmployeeGameActions.h"
#include "salon/game/notifications/VeskoNotificationGenerator.h"
#include "salon/game/people/actions/PeopleGameActions.h"
#include "salon/game/props/PropPeopleActions.h"
#include "salon/game/root/tasks/TaskSaveGame.h"
#include "salon/game/select/SelectView.h"
#include "salon/game/tutorials/TutorialCollider.h"
#include "salon/game/tutorials/TutorialSettings.h"
#include "salon/game/tutorials/VeskoTutorialView.h"
#include "salon/game/tutorials/actions/TutorialActions.h"
#include "salon/game/tutorials/pointers/PointerActions.h"
#include "salon/game/tutorials/pointers/ScreenPointer.h"
#include "salon/game/wiring/CityComponents.h"
#include "salon/game/wiring/ClientsComponents.h"
#include "salon/game/wiring/DIGameServicesInstaller.h"
#include "salon/game/wiring/EconomyComponents.h"
#include "salon/game/wiring/EmployeesComponents.h"
#include "salon/game/wiring/GameSaveInstaller.h"
#include "salon/game/wiring/PeopleFsmComponents.h"
#include "salon/game/wiring/RootComponents.h"
#include "salon/game/wiring/TimeComponents.h"
#include "salon/game/wiring/TutorialGameInstaller.h"
#include "salon/game/wiring/VeskoVisualSettingsInstaller.h"
#include "salon/game/wiring/ZonesComponents.h"
#include "salon/rules/wiring/RulesComponents.h"
#include "services/wiring/ServicesComponents.h"

namespace salon::game {

// Needs a non-null machine library, as its action table is used from the stock actions onwards.
// Most calls get just that table; the fsm components alone get the shared pointer itself.
void RegisterGameComponents(platform::ComponentRegistry& registry,
                            const std::shared_ptr<platform::fsm::MachineLibrary>& machines) {
    data::wiring::RegisterServerComponents(registry);
    services::RegisterServicesComponents(registry);
    core::wiring::RegisterAssetComponents(registry);
    platform::wiring::RegisterUiComponents(registry);
    platform::wiring::RegisterPathfindingComponents(registry);
    platform::wiring::RegisterAnimationComponents(registry);
    core::wiring::RegisterUiFrameworkComponents(registry);
    // Installers are registered in the same way as views and tasks, because scenes carry them as
    // components. Those without a group function are listed directly.
    registry.Register<DIGameServicesInstaller>();
    registry.Register<GameSaveInstaller>();
    registry.Register<data::save::TaskLoadGame>();
    registry.Register<root::TaskSaveGame>();
    // Inside salon::game the short prefix wiring means the salon's own wiring namespace, so this
    // run of calls covers the salon's types. The modules, platform and core groups are written
    // with their own namespaces.
    wiring::RegisterRootComponents(registry);
    wiring::RegisterTimeComponents(registry);
    wiring::RegisterEconomyComponents(registry);
    wiring::RegisterZonesComponents(registry);
    wiring::RegisterCityComponents(registry);
    wiring::RegisterClientsComponents(registry);
    wiring::RegisterEmployeesComponents(registry);
    // The zones, city and time groups exist twice under nearly the same names. The calls above
    // register the salon's types and these three register the modules' types, so neither set can
    // stand in for the other.
    modules::wiring::RegisterZoneComponents(registry);
    modules::wiring::RegisterCityComponents(registry);
    modules::wiring::RegisterTimeComponents(registry);
    // Stock actions go into the library's table and not into the registry, and they are the first
    // to be added there.
    platform::fsm::actions::RegisterStockActions(machines->Actions());
    // Camera and core tutorial register components and actions in one call. Zones and people split
    // them into two, so the separate action calls below are not repeats of their component calls.
    modules::wiring::RegisterCameraComponents(registry, machines->Actions());
    modules::wiring::RegisterCoreTutorialComponents(registry, machines->Actions());
    modules::wiring::RegisterZoneActions(machines->Actions());
    modules::wiring::RegisterPeopleComponents(registry);
    modules::wiring::RegisterQueueComponents(registry);
    modules::wiring::RegisterPeopleActions(machines->Actions());
    // Takes the shared library and not only its actions, so what is registered here can share in
    // its ownership.
    platform::wiring::RegisterFsmComponents(registry, machines);
    core::wiring::RegisterFsmWrapperComponents(registry);
    // Adds the salon's people types to both targets, on top of the modules' people components and
    // actions registered above.
    wiring::RegisterPeopleFsmComponents(registry, machines->Actions());
    RegisterPeopleGameActions(machines->Actions());
    RegisterClientGameActions(machines->Actions());
    RegisterEmployeeGameActions(machines->Actions());
    // Cut scenes have two sets of actions, one for actors here and one for the game two lines
    // below. Both are needed for the full set.
    cutscenes::RegisterCutSceneActorActions(machines->Actions());
    props::RegisterPropPeopleGameActions(machines->Actions());
    RegisterCutSceneGameActions(machines->Actions());
    platform::wiring::RegisterPhysicsComponents(registry);
    platform::wiring::RegisterRenderingComponents(registry);
    // The rules layer is split as well: its components go into the registry and its actions into
    // the table by the next call.
    rules::RegisterRulesComponents(registry);
    rules::RegisterRulesActions(machines->Actions());
    // From here on, types without a group function are registered one by one. Each needs its
    // header included above as well as its own line.
    registry.Register<VeskoVisualSettingsInstaller>();
    registry.Register<select::SelectView>();
    registry.Register<notifications::VeskoNotificationGenerator>();
    registry.Register<wiring::TutorialGameInstaller>();
    registry.Register<tutorials::TutorialSettings>();
    registry.Register<tutorials::VeskoTutorialView>();
    // The plain and the zone collider are separate types with an entry each, and so are the screen
    // and world pointers below.
    registry.Register<tutorials::TutorialCollider>();
    registry.Register<tutorials::ZoneTutorialCollider>();
    registry.Register<tutorials::ScreenPointer>();
    registry.Register<tutorials::WorldPointer>();
    // Tutorial actions and pointer actions are separate sets; the tutorial types registered above
    // bring neither of them along.
    tutorials::actions::RegisterTutorialActions(machines->Actions());
    tutorials::pointers::RegisterPointerActions(machines->Actions());
}

}  // namespace salon::game
