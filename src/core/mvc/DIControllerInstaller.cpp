/*
 * Gives the container the controller instance that already exists in the scene; if the reference
 * is empty, it logs an error and binds nothing.
 */
#include "core/mvc/DIControllerInstaller.h"

#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"

namespace core::mvc {

void DIControllerInstaller::InstallBindings(platform::DiContainer& container) {
    const auto controller = pooledByTypeController.Get();
    if (!controller) {
        platform::Log::Error("DIControllerInstaller " + name() + " has no PooledByTypeController set");
        return;
    }
    container.Bind<PooledByTypeController>().FromInstance(controller);
}

}  // namespace core::mvc
