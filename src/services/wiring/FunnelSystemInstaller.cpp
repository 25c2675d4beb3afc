/*
 * Binds the funnel settings first and then the FunnelSystem, whose factory takes both settings and
 * user model from the container.
 */
#include "services/wiring/FunnelSystemInstaller.h"

#include "platform/di/DiContainer.h"
#include "services/analytics/FunnelSystem.h"

namespace services::wiring {

void FunnelSystemInstaller::InstallBindings(platform::DiContainer& container) {
    // Keeps the created default in the member, so FromInstance gets a non-null pointer and a
    // repeated installation reuses it.
    if (!settings_) settings_ = std::make_shared<analytics::FunnelSettings>();
    container.Bind<analytics::FunnelSettings>().FromInstance(settings_);
    container.BindInterfacesAndSelfTo<analytics::FunnelSystem, analytics::IFunnelSystem>()
        .FromMethod([](platform::DiContainer& c) {
            return std::make_shared<analytics::FunnelSystem>(c.Resolve<analytics::FunnelSettings>(),
                                                             c.Resolve<data::account::UserModel>());
        })
        .AsSingle();
}

}  // namespace services::wiring
