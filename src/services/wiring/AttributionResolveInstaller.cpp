/*
 * Puts the scene's own attributionSystem object into the container; when the reference is empty it
 * logs an error and returns with the type left unbound.
 */
#include "services/wiring/AttributionResolveInstaller.h"

#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"

namespace services::wiring {

void AttributionResolveInstaller::InstallBindings(platform::DiContainer& container) {
    if (!attributionSystem) {
        platform::Log::Error("AttributionResolveInstaller: attributionSystem is not set");
        return;
    }
    container.Bind<analytics::AttributionResolveSystem>().FromInstance(attributionSystem);
}

}  // namespace services::wiring
