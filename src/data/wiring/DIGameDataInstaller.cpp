/*
 * Sets up the static and the dynamic game data the same way: MakeLiveModel makes each model, and
 * code that asks for the class or for its interface shares one instance.
 */
#include "data/wiring/DIGameDataInstaller.h"

#include "data/gamedata/TemplateGameDynamicModel.h"
#include "data/gamedata/TemplateGameStaticModel.h"
#include "data/server/LiveModel.h"
#include "data/server/LiveModelRegistration.h"
#include "platform/di/DiContainer.h"

namespace data::wiring {

void DIGameDataInstaller::InstallBindings(platform::DiContainer& container) {
    // Server replies populate these very objects through their interfaces.
    container.BindInterfacesAndSelfTo<gamedata::TemplateGameStaticModel, gamedata::IGameStaticModel>()
        .FromMethod(server::MakeLiveModel<gamedata::TemplateGameStaticModel, gamedata::IGameStaticModel>)
        .AsSingle()
        .NonLazy();
    // The statistics installer needs an IGameDynamicModel binding like this one, as it resolves
    // that interface without a fallback.
    container.BindInterfacesAndSelfTo<gamedata::TemplateGameDynamicModel, gamedata::IGameDynamicModel>()
        .FromMethod(server::MakeLiveModel<gamedata::TemplateGameDynamicModel, gamedata::IGameDynamicModel>)
        .AsSingle()
        .NonLazy();
}

}  // namespace data::wiring
