/*
 * Puts the server layer into the container, from settings and clock to the call engine, the call
 * factories and the account record. Parts that live in the scene are bound as existing instances:
 * the engine and the downloader are taken from the installer's own object, the geo-IP lookup from
 * a field. The rest is described by type or by a creation function that resolves its dependencies
 * when the instance is made. A missing scene part is logged and its binding left out, and
 * installation goes on.
 */
#include "data/wiring/DICoreServerInstaller.h"

#include "core/analytics_events/IAnalyticsProvider.h"
#include "core/assertions/IAssertionSystem.h"
#include "core/collections/ITimeProvider.h"
#include "core/json/IJsonSystem.h"
#include "core/kernel/ITutorialState.h"
#include "core/messaging/IMessageBusGlobalSubscriber.h"
#include "data/account/ICallUserController.h"
#include "data/account/UserModel.h"
#include "data/calls/CallUserController.h"
#include "data/server/CallFactory.h"
#include "data/server/CallGeoIp.h"
#include "data/server/CallSecuritySigner.h"
#include "data/server/CoreServerSettings.h"
#include "data/server/GenericDownloader.h"
#include "data/server/IDeviceClock.h"
#include "data/server/IGenericDownloader.h"
#include "data/server/ISecuritySigner.h"
#include "data/server/IWebCallEngine.h"
#include "data/server/IWebCallScheduler.h"
#include "data/server/ServerTimeController.h"
#include "data/server/SystemDeviceClock.h"
#include "data/server/WebCallDefaultScheduler.h"
#include "data/server/WebCallJsonEngine.h"
#include "data/server/WebCallJsonEngineEventsHandler.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/ApplicationState.h"
#include "platform/log/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/time/Clock.h"

namespace data::wiring {

using namespace data::server;

namespace {

// Gives null both when the installer has no object and when the object lacks the component, so
// callers have to test the result before binding it.
template <class T>
platform::Ref<T> OwnComponent(const platform::Component& installer) {
    const auto object = installer.gameObject();
    return object ? object->GetComponent<T>() : nullptr;
}

}  // namespace

void DICoreServerInstaller::InstallBindings(platform::DiContainer& container) {
    // 1. Settings. A development or editor build talks to the selected server, a player build to the
    // production one; a key changed in the asset is deciphered afresh in each run.
    if (!settings) {
        platform::Log::Error("DICoreServerInstaller has no CoreServerSettings; binding the defaults");
        // The default is stored in the member, so the steps below can use settings without another
        // null check.
        settings = std::make_shared<CoreServerSettings>();
    }
    container.Bind<CoreServerSettings>().FromInstance(settings);
    // This is resolved during installation, so the application state must already be bound at this
    // point.
    const auto application = container.TryResolve<platform::ApplicationState>();
    // Without an application state the flag is false, the same as for a release build; only a
    // known non-release build turns it on.
    settings->SetDebugBuild(application && !application->build().isRelease());
    settings->ClearDecryptedData();

    // 2. Server clock: its second tick gathers the engine's scaled frame time.
    container.BindInterfacesAndSelfTo<ServerTimeController, core::collections::ITimeProvider>()
        .FromMethod([](platform::DiContainer& c) {
            // Runs when the server clock is created, not while installing, so a device clock bound
            // by a later installer can still be picked up. The system clock is only the fallback.
            std::shared_ptr<IDeviceClock> deviceClock = c.TryResolve<IDeviceClock>();
            if (!deviceClock) deviceClock = std::make_shared<SystemDeviceClock>();
            // The bus is required, whereas the engine clock is optional: without one the function
            // returns 0, so the second tick does not advance. The clock is looked up once and kept
            // by the function, not searched for on each tick.
            return std::make_shared<ServerTimeController>(
                c.Resolve<core::messaging::IMessageBusGlobalSubscriber>(), std::move(deviceClock),
                [clock = c.TryResolve<platform::Clock>()] { return clock ? clock->deltaTime() : 0.0f; });
        })
        .AsSingle();

    // 3-4. Scheduler and the call engine on this object.
    container.Bind<IWebCallScheduler>().To<WebCallDefaultScheduler>().AsSingle();
    // On failure IWebCallEngine stays unbound, so the log entry below is the first sign of a
    // misconfigured server object.
    if (const auto callEngine = OwnComponent<WebCallJsonEngine>(*this)) {
        container.Bind<IWebCallEngine>().FromInstance(platform::Ref<IWebCallEngine>(callEngine));
    } else {
        platform::Log::Error("DICoreServerInstaller: no WebCallJsonEngine on " + name() +
                             "; calls cannot be sent");
    }

    // 5. Call-event analytics, listening from the start.
    container.Bind<WebCallJsonEngineEventsHandler>()
        .FromMethod([](platform::DiContainer& c) {
            // Being NonLazy, this is built with the container, so the bus and the JSON service
            // have to be bound by then. Analytics and assertions are optional and may be handed
            // over as null.
            return std::make_shared<WebCallJsonEngineEventsHandler>(
                c.Resolve<core::messaging::IMessageBusGlobalSubscriber>(),
                c.TryResolve<core::analytics_events::IAnalyticsProvider>(),
                c.Resolve<core::json::IJsonSystem>(), c.TryResolve<core::IAssertionSystem>());
        })
        .AsSingle()
        .NonLazy();

    // 6-7. Signer and the downloader on this object.
    container.Bind<ISecuritySigner>().To<CallSecuritySigner>().AsSingle();
    if (const auto downloader = OwnComponent<GenericDownloader>(*this)) {
        container.Bind<IGenericDownloader>().FromInstance(platform::Ref<IGenericDownloader>(downloader));
    } else {
        platform::Log::Error("DICoreServerInstaller: no GenericDownloader on " + name() +
                             "; game-data documents cannot be downloaded");
    }

    // 8-10. The call factory, the account calls and every core call's factory.
    container.Bind<CallFactory>().AsSingle().NonLazy();
    // Not marked NonLazy, unlike the call factory above: the controller is created when it is
    // first requested.
    container.Bind<account::ICallUserController>().To<calls::CallUserController>().AsSingle();
    BindCallFactories(container);

    // 11. Geo-IP lookup.
    if (GeoIpEngine) {
        // Unlike the engine and the downloader, this comes from the GeoIpEngine field, so it may
        // sit on another object.
        container.Bind<ICallGeoIp>().FromInstance(platform::Ref<ICallGeoIp>(GeoIpEngine));
    } else {
        platform::Log::Error("DICoreServerInstaller has no GeoIpEngine to bind");
    }

    // 12. The account record, unless another installer binds it.
    if (BindUserModel) {
        // One record serves both as UserModel and as ITutorialState. Whoever turns BindUserModel
        // off has to bind both elsewhere.
        container.BindInterfacesAndSelfTo<account::UserModel, core::kernel::ITutorialState>().AsSingle();
    }
}

// The two halves are defined in separate source files; a new core call goes into one of them, not
// here.
void DICoreServerInstaller::BindCallFactories(platform::DiContainer& container) {
    BindAccountCallFactories(container);
    BindGameCallFactories(container);
}

}  // namespace data::wiring
