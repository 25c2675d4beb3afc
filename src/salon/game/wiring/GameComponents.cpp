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

void RegisterGameComponents(platform::ComponentRegistry& registry,
                            const std::shared_ptr<platform::fsm::MachineLibrary>& machines) {
    data::wiring::RegisterServerComponents(registry);
    services::RegisterServicesComponents(registry);
    core::assets::RegisterAssetComponents(registry);
    platform::ui::RegisterUiComponents(registry);
    platform::pathfinding::RegisterPathfindingComponents(registry);
    platform::animation::RegisterAnimationComponents(registry);
    core::ui::RegisterUiFrameworkComponents(registry);
    registry.Register<DIGameServicesInstaller>();
    registry.Register<GameSaveInstaller>();
    registry.Register<data::save::TaskLoadGame>();
    registry.Register<root::TaskSaveGame>();
    root::RegisterRootComponents(registry);
    time::RegisterTimeComponents(registry);
    economy::RegisterEconomyComponents(registry);
    zones::RegisterZonesComponents(registry);
    city::RegisterCityComponents(registry);
    clients::RegisterClientsComponents(registry);
    employees::RegisterEmployeesComponents(registry);
    modules::zones::RegisterZoneComponents(registry);
    modules::city::RegisterCityComponents(registry);
    modules::time::RegisterTimeComponents(registry);
    platform::fsm::actions::RegisterStockActions(machines->Actions());
    modules::camera::RegisterCameraComponents(registry, machines->Actions());
    modules::coretutorial::RegisterCoreTutorialComponents(registry, machines->Actions());
    modules::zones::RegisterZoneActions(machines->Actions());
    modules::people::RegisterPeopleComponents(registry);
    modules::queue::RegisterQueueComponents(registry);
    modules::people::RegisterPeopleActions(machines->Actions());
    platform::fsm::RegisterFsmComponents(registry, machines);
    core::fsm::RegisterFsmWrapperComponents(registry);
    people::fsm::RegisterPeopleFsmComponents(registry, machines->Actions());
    RegisterPeopleGameActions(machines->Actions());
    RegisterClientGameActions(machines->Actions());
    RegisterEmployeeGameActions(machines->Actions());
    cutscenes::RegisterCutSceneActorActions(machines->Actions());
    props::RegisterPropPeopleGameActions(machines->Actions());
    RegisterCutSceneGameActions(machines->Actions());
    platform::physics::RegisterPhysicsComponents(registry);
    platform::rendering::RegisterRenderingComponents(registry);
    rules::RegisterRulesComponents(registry);
    rules::RegisterRulesActions(machines->Actions());
    registry.Register<VeskoVisualSettingsInstaller>();
    registry.Register<select::SelectView>();
    registry.Register<notifications::VeskoNotificationGenerator>();
    registry.Register<tutorials::TutorialGameInstaller>();
    registry.Register<tutorials::TutorialSettings>();
    registry.Register<tutorials::VeskoTutorialView>();
    registry.Register<tutorials::TutorialCollider>();
    registry.Register<tutorials::ZoneTutorialCollider>();
    registry.Register<tutorials::ScreenPointer>();
    registry.Register<tutorials::WorldPointer>();
    tutorials::actions::RegisterTutorialActions(machines->Actions());
    tutorials::actions::RegisterPointerActions(machines->Actions());
}

}  // namespace salon::game
