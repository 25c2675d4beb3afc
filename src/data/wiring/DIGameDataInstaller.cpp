#include "data/wiring/DIGameDataInstaller.h"

#include "data/gamedata/TemplateGameDynamicModel.h"
#include "data/gamedata/TemplateGameStaticModel.h"
#include "data/server/LiveModel.h"
#include "data/server/LiveModelRegistration.h"
#include "platform/di/DiContainer.h"

namespace data::gamedata {

void DIGameDataInstaller::InstallBindings(platform::DiContainer& container) {
    // Server replies populate these very objects through their interfaces.
    container.BindInterfacesAndSelfTo<TemplateGameStaticModel, IGameStaticModel>()
        .FromMethod(server::MakeLiveModel<TemplateGameStaticModel, IGameStaticModel>)
        .AsSingle()
        .NonLazy();
    container.BindInterfacesAndSelfTo<TemplateGameDynamicModel, IGameDynamicModel>()
        .FromMethod(server::MakeLiveModel<TemplateGameDynamicModel, IGameDynamicModel>)
        .AsSingle()
        .NonLazy();
}

}  // namespace data::gamedata
