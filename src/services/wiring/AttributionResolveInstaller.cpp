#include "services/wiring/AttributionResolveInstaller.h"

#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"

namespace services::analytics {

void AttributionResolveInstaller::InstallBindings(platform::DiContainer& container) {
    if (!attributionSystem) {
        platform::Log::Error("AttributionResolveInstaller: attributionSystem is not set");
        return;
    }
    container.Bind<AttributionResolveSystem>().FromInstance(attributionSystem);
}

}  // namespace services::analytics
