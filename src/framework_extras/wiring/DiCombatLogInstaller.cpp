/*
 * Binds the combat log's warehouse, entry factory, system and refresh call factory, so that the
 * system and other users share one store of entries.
 */
#include "framework_extras/wiring/DiCombatLogInstaller.h"

#include <memory>

#include "framework_extras/systems/CombatLogEntry.h"
#include "framework_extras/systems/CombatLogEntryWarehouse.h"
#include "framework_extras/systems/CombatLogSystem.h"
#include "platform/di/DiContainer.h"

namespace framework_extras::wiring {

void DiCombatLogInstaller::InstallBindings(platform::DiContainer& container) {
    container
        .BindInterfacesAndSelfTo<systems::CombatLogEntryWarehouse,
                                 data::gamedata::IWarehouse<systems::ICombatLogEntry>>()
        .AsSingle();
    // Each call makes a new, empty entry; it is not injected, so CombatLogEntry cannot rely on
    // container services.
    container.BindFactory<systems::ICombatLogEntry>().FromMethod(
        [](platform::DiContainer&) -> std::shared_ptr<systems::ICombatLogEntry> {
            return std::make_shared<systems::CombatLogEntry>();
        });
    container.BindInterfacesAndSelfTo<systems::CombatLogSystem, systems::ICombatLogSystem>().AsSingle();
    // NonLazy has this factory made with the container instead of on first request.
    container.Bind<systems::CallRefreshCombatLog::Factory>().AsSingle().NonLazy();
}

}  // namespace framework_extras::wiring
