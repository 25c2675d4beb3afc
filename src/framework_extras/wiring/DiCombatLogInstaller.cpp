#include "framework_extras/wiring/DiCombatLogInstaller.h"

#include <memory>

#include "framework_extras/systems/CombatLogEntry.h"
#include "framework_extras/systems/CombatLogEntryWarehouse.h"
#include "framework_extras/systems/CombatLogSystem.h"
#include "platform/di/DiContainer.h"

namespace framework_extras::systems {

void DiCombatLogInstaller::InstallBindings(platform::DiContainer& container) {
    container.BindInterfacesAndSelfTo<CombatLogEntryWarehouse, data::gamedata::IWarehouse<ICombatLogEntry>>()
        .AsSingle();
    container.BindFactory<ICombatLogEntry>().FromMethod(
        [](platform::DiContainer&) -> std::shared_ptr<ICombatLogEntry> {
            return std::make_shared<CombatLogEntry>();
        });
    container.BindInterfacesAndSelfTo<CombatLogSystem, ICombatLogSystem>().AsSingle();
    container.Bind<CallRefreshCombatLog::Factory>().AsSingle().NonLazy();
}

}  // namespace framework_extras::systems
