#include "core/wiring/DiAssertionSystemInstaller.h"

#include <memory>

#include "core/analytics_events/IAnalyticsProvider.h"
#include "core/assertions/AssertionSystem.h"
#include "platform/di/DiContainer.h"

namespace core {

void DiAssertionSystemInstaller::InstallBindings(platform::DiContainer& container) {
    const bool developmentBuild = isDevelopmentBuild_;
    // The lifecycle interfaces are found on the object itself; binding them as keys would clash with
    // every other initialisable single of the container.
    container.BindInterfacesAndSelfTo<AssertionSystem, IAssertionSystem>()
        .FromMethod([developmentBuild](platform::DiContainer& c) {
            auto settings = c.TryResolve<AssertionSystemSettings>();
            if (!settings) settings = std::make_shared<AssertionSystemSettings>();
            return std::make_shared<AssertionSystem>(
                std::move(settings), c.Resolve<analytics_events::IAnalyticsProvider>(), developmentBuild);
        })
        .AsSingle();
}

}  // namespace core
