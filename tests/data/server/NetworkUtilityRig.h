/*
 * Creates a component of type C on a "Server" object, injects it from a container filled with
 * in-memory services, and runs one frame, so a test starts with a component that has already been
 * stepped. The order matters: the component must exist before it can be injected, and injection
 * must come before the first frame.
 */
#pragma once

// Engine and container for the server object's small network utilities (geo-IP, downloader).

#include <memory>

#include "core/analytics_events/CapturingAnalyticsProvider.h"
#include "core/json/JsonSystem.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/http/FakeHttpClient.h"
#include "platform/http/IHttpClient.h"
#include "platform/prefs/IPreferences.h"
#include "platform/prefs/MemoryPreferences.h"

namespace calltest {

// C must be a component type that the engine's world can add to an object and the container can
// inject.
template <class C>
struct NetworkUtilityRig {
    platform::Engine engine;
    platform::DiContainer container;
    std::shared_ptr<platform::FakeHttpClient> http = std::make_shared<platform::FakeHttpClient>();
    std::shared_ptr<platform::IPreferences> preferences = std::make_shared<platform::MemoryPreferences>();
    std::shared_ptr<core::analytics_events::CapturingAnalyticsProvider> analytics =
        std::make_shared<core::analytics_events::CapturingAnalyticsProvider>();
    platform::Ref<C> component;

    NetworkUtilityRig() {
        component = engine.world().CreateGameObject("Server")->AddComponent<C>();
        // Bound under the interface that the component asks for, while `http` keeps the concrete
        // type through which tests queue replies and inspect requests.
        container.Bind<platform::IHttpClient>().FromInstance(
            std::static_pointer_cast<platform::IHttpClient>(http));
        container.Bind<platform::IPreferences>().FromInstance(preferences);
        container.Bind<core::analytics_events::IAnalyticsProvider>().FromInstance(analytics);
        container.Bind<core::json::IJsonSystem>().FromInstance(
            std::make_shared<core::json::JsonSystem>(nullptr));
        container.Finalize();
        container.Inject(component.Get());
        // The container is not registered with the engine here, so the client is added directly to
        // be ticked with the frames.
        engine.AddTickable(http);
        Frame();
    }

    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) engine.Step(1.0f / 60.0f);
    }
};

}  // namespace calltest
