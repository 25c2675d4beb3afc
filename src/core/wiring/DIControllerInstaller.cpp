/*
 * Binds the controller referenced by the installer; when the reference is empty, it logs an error
 * with the installer's own name and leaves the container unchanged.
 */
#include "core/wiring/DIControllerInstaller.h"

#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"

namespace core::wiring {

void DIControllerInstaller::InstallBindings(platform::DiContainer& container) {
    if (!pooledByTypeController) {
        platform::Log::Error("DIControllerInstaller " + name() + " has no PooledByTypeController set");
        return;
    }
    container.Bind<mvc::PooledByTypeController>().FromInstance(pooledByTypeController);
}

}  // namespace core::wiring
