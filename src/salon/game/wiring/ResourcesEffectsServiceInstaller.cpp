#include "salon/game/wiring/ResourcesEffectsServiceInstaller.h"

#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"

namespace salon::game::economy {

void ResourcesEffectsServiceInstaller::InstallBindings(platform::DiContainer& container) {
    if (!effectsService) {
        platform::Log::Error("#Currency# ResourcesEffectsServiceInstaller has no effects service to bind");
        return;
    }
    container.Bind<IResourcesEffectsService>().FromInstance(
        platform::Ref<IResourcesEffectsService>(effectsService));
}

}  // namespace salon::game::economy
