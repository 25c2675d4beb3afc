/*
 * Fills the scene component registry by passing it to one registration function per layer and
 * adding the game's own installers and save tasks directly. Callbacks registered here receive a
 * component with its JSON fields and turn those into C++ state. One machine library serves both
 * the stock actions and the state machine components, so both work with the same set of actions.
 */
#include "salon/game/GameComponents.h"

#include "core/assets/AssetComponents.h"
#include "core/fsm/FsmWrapperComponents.h"
#include "core/kernel/KernelComponents.h"
#include "core/kernel/SettingsAsset.h"
#include "core/ui/UiFrameworkComponents.h"
#include "data/save/SaveSettings.h"
#include "data/save/TaskLoadGame.h"
#include "data/server/ServerComponents.h"
#include "platform/fsm/FsmComponents.h"
#include "platform/fsm/MachineLibrary.h"
#include "platform/fsm/actions/StockActions.h"
#include "platform/scenes/ComponentRegistry.h"
#include "platform/ui/UiComponents.h"
#include "salon/game/DIGameServicesInstaller.h"
#include "salon/game/GameSaveInstaller.h"
#include "salon/game/TaskSaveGame.h"
#include "services/ServicesComponents.h"

namespace salon::game {

namespace {

using Json = platform::ComponentRegistry::Json;

// T must be a type that ConfigureTask accepts; the tasks registered through here differ only in
// type and name.
template <class T>
void RegisterTask(platform::ComponentRegistry& registry, const char* typeName) {
    registry.Register<T>(typeName,
                         [](T& task, const Json& fields, const platform::ReferenceResolver& resolver) {
                             core::kernel::ConfigureTask(task, fields, resolver);
                         });
}

void RegisterSaveComponents(platform::ComponentRegistry& registry) {
    registry.Register<GameSaveInstaller>(
        "GameSaveInstaller",
        [](GameSaveInstaller& installer, const Json& fields, const platform::ReferenceResolver&) {
            // A missing or null "settings" leaves the pointer unset, and GameSaveInstaller then
            // creates default settings when it installs its bindings.
            const auto it = fields.find("settings");
            if (it != fields.end() && !it->is_null())
                installer.settings =
                    core::kernel::LoadSettingsAsset<data::save::SaveSettings>(*it, "GameSaveInstaller");
        });
    RegisterTask<data::save::TaskLoadGame>(registry, "TaskLoadGame");
    RegisterTask<TaskSaveGame>(registry, "TaskSaveGame");
}

}  // namespace

// The library is dereferenced here, so machines must not be null.
void RegisterGameComponents(platform::ComponentRegistry& registry,
                            const std::shared_ptr<platform::fsm::MachineLibrary>& machines) {
    data::server::RegisterServerComponents(registry);
    services::RegisterServicesComponents(registry);
    core::assets::RegisterAssetComponents(registry);
    platform::ui::RegisterUiComponents(registry);
    core::ui::RegisterUiFrameworkComponents(registry);
    registry.Register<DIGameServicesInstaller>("DIGameServicesInstaller");
    RegisterSaveComponents(registry);
    // The actions go into the library before the machine components that share it are registered.
    platform::fsm::actions::RegisterStockActions(machines->Actions());
    platform::fsm::RegisterFsmComponents(registry, machines);
    core::fsm::RegisterFsmWrapperComponents(registry);
}

}  // namespace salon::game
