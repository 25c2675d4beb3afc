#include "services/wiring/IdfaInstaller.h"

#include "platform/di/DiContainer.h"
#include "services/video/CallAdvertisingTrackingRequest.h"
#include "services/video/IdfaSystem.h"

namespace services::video {

void IdfaInstaller::InstallBindings(platform::DiContainer& container) {
    container.Bind<CallAdvertisingTrackingRequest::Factory>().AsSingle().NonLazy();
    container.Bind<IdfaSystem>()
        .FromMethod([](platform::DiContainer& c) {
            return std::make_shared<IdfaSystem>(c.TryResolve<core::analytics_events::IAnalyticsProvider>());
        })
        .AsSingle();
}

}  // namespace services::video
