/*
 * Registers the game's static and dynamic models with the container, each as a single binding that
 * serves both the concrete type and its interface.
 */
#include "data/gamedata/DIGameDataInstaller.h"

#include "data/gamedata/TemplateGameDynamicModel.h"
#include "data/gamedata/TemplateGameStaticModel.h"
#include "platform/di/DiContainer.h"

namespace data::gamedata {

void DIGameDataInstaller::InstallBindings(platform::DiContainer& container) {
    container.BindInterfacesAndSelfTo<TemplateGameStaticModel, IGameStaticModel>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<TemplateGameDynamicModel, IGameDynamicModel>().AsSingle().NonLazy();
}

}  // namespace data::gamedata
