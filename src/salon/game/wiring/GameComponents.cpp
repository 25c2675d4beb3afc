#include "salon/game/wiring/GameComponents.h"

#include "core/assets/AssetComponents.h"
#include "core/fsm/FsmWrapperComponents.h"
#include "core/ui/UiFrameworkComponents.h"
#include "data/save/SaveSettings.h"
#include "data/save/TaskLoadGame.h"
#include "data/wiring/ServerComponents.h"
#include "framework_extras/sales/SalesComponents.h"
#include "framework_extras/systems/TemplateSystemsComponents.h"
#include "framework_extras/template_ui/TemplateUiComponents.h"
#include "modules/camera/CameraComponents.h"
#include "modules/city/CityComponents.h"
#include "modules/people/PeopleComponents.h"
#include "modules/queue/QueueComponents.h"
#include "modules/time/TimeComponents.h"
#include "modules/zones/ZoneComponents.h"
#include "platform/animation/AnimationComponents.h"
#include "platform/fsm/FsmComponents.h"
#include "platform/fsm/MachineLibrary.h"
#include "platform/fsm/actions/StockActions.h"
#include "platform/pathfinding/PathfindingComponents.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/rendering/RenderingComponents.h"
#include "platform/scenes/ComponentRegistry.h"
#include "platform/ui/UiComponents.h"
#include "salon/game/TaskSaveGame.h"
#include "salon/game/clients/actions/ClientGameActions.h"
#include "salon/game/employees/actions/EmployeeGameActions.h"
#include "salon/game/people/actions/PeopleGameActions.h"
#include "salon/game/select/SelectView.h"
#include "salon/game/wiring/CityComponents.h"
#include "salon/game/wiring/ClientsComponents.h"
#include "salon/game/wiring/DIGameServicesInstaller.h"
#include "salon/game/wiring/EconomyComponents.h"
#include "salon/game/wiring/EmployeesComponents.h"
#include "salon/game/wiring/GameSaveInstaller.h"
#include "salon/game/wiring/PeopleFsmComponents.h"
#include "salon/game/wiring/RootComponents.h"
#include "salon/game/wiring/TimeComponents.h"
#include "salon/game/wiring/VeskoVisualSettingsInstaller.h"
#include "salon/game/wiring/ZonesComponents.h"
#include "salon/rules/RulesComponents.h"
#include "services/ServicesComponents.h"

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
    framework_extras::sales::RegisterSalesComponents(registry);
    framework_extras::systems::RegisterTemplateSystemsComponents(registry);
    framework_extras::template_ui::RegisterTemplateUiComponents(registry);
    registry.Register<DIGameServicesInstaller>();
    registry.Register<GameSaveInstaller>();
    registry.Register<data::save::TaskLoadGame>();
    registry.Register<TaskSaveGame>();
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
    platform::physics::RegisterPhysicsComponents(registry);
    platform::rendering::RegisterRenderingComponents(registry);
    rules::RegisterRulesComponents(registry);
    registry.Register<VeskoVisualSettingsInstaller>();
    registry.Register<select::SelectView>();
}

}  // namespace salon::game
