/*
 * Binds the effects service held in the installer's field under its interface, as an existing
 * instance; with the field unset it logs an error and leaves the container as it was.
 */
#include "salon/game/wiring/ResourcesEffectsServiceInstaller.h"

#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"

namespace salon::game::wiring {

void ResourcesEffectsServiceInstaller::InstallBindings(platform::DiContainer& container) {
    if (!effectsService) {
        platform::Log::Error("#Currency# ResourcesEffectsServiceInstaller has no effects service to bind");
        return;
    }
    container.Bind<root::IResourcesEffectsService>().FromInstance(
        platform::Ref<root::IResourcesEffectsService>(effectsService));
}

}  // namespace salon::game::wiring
