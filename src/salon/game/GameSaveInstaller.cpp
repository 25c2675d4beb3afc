/*
 * Binds the save settings and the generator of the game's save record, then installs the generic
 * save core for that record type in the same container.
 */
#include "salon/game/GameSaveInstaller.h"

#include "data/save/GamePersistentModel.h"
#include "data/save/SaveCoreInstaller.h"
#include "data/save/SaveSettings.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "salon/game/PersistentModelGeneratorService.h"

namespace salon::game {

using data::save::GamePersistentModel;

void GameSaveInstaller::InstallBindings(platform::DiContainer& container) {
    // Kept in the member, so a repeated install binds the same settings object.
    if (!settings) settings = std::make_shared<data::save::SaveSettings>();
    container.Bind<data::save::SaveSettings>().FromInstance(settings);
    container.Bind<data::save::IPersistentModelGeneratorService<GamePersistentModel>>()
        .To<PersistentModelGeneratorService>()
        .AsSingle();
    data::save::SaveCoreInstaller<GamePersistentModel> core;
    // Without an engine the core keeps its own default path.
    if (const auto* engine = GetEngine())
        core.persistentDataPath = engine->application().persistentDataPath();
    container.Install(core);
}

}  // namespace salon::game
