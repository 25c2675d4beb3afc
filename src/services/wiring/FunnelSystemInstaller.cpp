#include "services/wiring/FunnelSystemInstaller.h"

#include "platform/di/DiContainer.h"
#include "services/analytics/FunnelSystem.h"

namespace services::analytics {

void FunnelSystemInstaller::InstallBindings(platform::DiContainer& container) {
    if (!settings_) settings_ = std::make_shared<FunnelSettings>();
    container.Bind<FunnelSettings>().FromInstance(settings_);
    container.BindInterfacesAndSelfTo<FunnelSystem, IFunnelSystem>()
        .FromMethod([](platform::DiContainer& c) {
            return std::make_shared<FunnelSystem>(c.Resolve<FunnelSettings>(),
                                                  c.Resolve<data::account::UserModel>());
        })
        .AsSingle();
}

}  // namespace services::analytics
