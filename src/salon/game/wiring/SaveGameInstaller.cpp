/*
 * Binds the generator interface, instantiated for GamePersistentModel, to its concrete class by
 * type alone, with no factory, so the container does the making.
 */
#include "salon/game/wiring/SaveGameInstaller.h"

#include "platform/di/DiContainer.h"
#include "salon/game/root/PersistentModelGeneratorService.h"

namespace salon::game {

void SaveGameInstaller::InstallBindings(platform::DiContainer& container) {
    container.Bind<data::save::IPersistentModelGeneratorService<rules::GamePersistentModel>>()
        .To<PersistentModelGeneratorService>()
        .AsSingle();
}

}  // namespace salon::game
