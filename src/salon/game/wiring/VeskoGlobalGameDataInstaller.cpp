/*
 * Binds the two game data models the same way, each made by MakeLiveModel and reachable by class
 * or by interface.
 */
#include "salon/game/wiring/VeskoGlobalGameDataInstaller.h"

#include "data/server/LiveModel.h"
#include "data/server/LiveModelRegistration.h"
#include "platform/di/DiContainer.h"
#include "salon/game/root/VeskoGameDynamicModel.h"
#include "salon/game/root/VeskoGameStaticModel.h"

namespace salon::game {

using data::gamedata::IGameDynamicModel;
using data::gamedata::IGameStaticModel;

void VeskoGlobalGameDataInstaller::InstallBindings(platform::DiContainer& container) {
    // NonLazy matters here: a model made only at its first lookup would not yet be registered when
    // an early reply comes to fill it.
    container.BindInterfacesAndSelfTo<VeskoGameStaticModel, IGameStaticModel>()
        .FromMethod(data::server::MakeLiveModel<VeskoGameStaticModel, IGameStaticModel>)
        .AsSingle()
        .NonLazy();
    container.BindInterfacesAndSelfTo<VeskoGameDynamicModel, IGameDynamicModel>()
        .FromMethod(data::server::MakeLiveModel<VeskoGameDynamicModel, IGameDynamicModel>)
        .AsSingle()
        .NonLazy();
}

}  // namespace salon::game
