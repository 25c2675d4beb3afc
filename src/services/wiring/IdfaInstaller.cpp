/*
 * Binds the tracking-request factory and IdfaSystem, which is built by a method that looks up
 * analytics.
 */
#include "services/wiring/IdfaInstaller.h"

#include "platform/di/DiContainer.h"
#include "services/video/CallAdvertisingTrackingRequest.h"
#include "services/video/IdfaSystem.h"

namespace services::wiring {

void IdfaInstaller::InstallBindings(platform::DiContainer& container) {
    container.Bind<video::CallAdvertisingTrackingRequest::Factory>().AsSingle().NonLazy();
    container.Bind<video::IdfaSystem>()
        .FromMethod([](platform::DiContainer& c) {
            // TryResolve lets the system be made without an analytics provider; it then receives
            // an empty pointer.
            return std::make_shared<video::IdfaSystem>(
                c.TryResolve<core::analytics_events::IAnalyticsProvider>());
        })
        .AsSingle();
}

}  // namespace services::wiring
