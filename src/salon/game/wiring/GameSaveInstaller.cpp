/*
 * Binds one shared settings object, then installs the record generator and the save core into the
 * same container.
 */
#include "salon/game/wiring/GameSaveInstaller.h"

#include "data/save/SaveSettings.h"
#include "data/wiring/SaveCoreInstaller.h"
#include "platform/di/DiContainer.h"
#include "salon/game/wiring/SaveGameInstaller.h"
#include "salon/rules/save/GamePersistentModel.h"

namespace salon::game {

using rules::GamePersistentModel;

void GameSaveInstaller::InstallBindings(platform::DiContainer& container) {
    // Filled in before the binding below, so the container is not given null settings when the
    // scene names none.
    if (!settings) settings = std::make_shared<data::save::SaveSettings>();
    container.Bind<data::save::SaveSettings>().FromInstance(settings);
    SaveGameInstaller generator;
    container.Install(generator);
    data::wiring::SaveCoreInstaller<GamePersistentModel> core;
    container.Install(core);
}

}  // namespace salon::game
