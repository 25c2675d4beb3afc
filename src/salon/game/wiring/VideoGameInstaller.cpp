/*
 * Registers how the two video ports are made: the no-ads check through a factory that hands it the
 * manager service, the events proxy by its type alone.
 */
#include "salon/game/wiring/VideoGameInstaller.h"

#include <memory>

#include "modules/managers/Primary/IManagerService.h"
#include "platform/di/DiContainer.h"
#include "salon/game/boosters/VideoEventsProxy.h"
#include "salon/game/boosters/VideoNoAdsService.h"

namespace salon::game::wiring {

void VideoGameInstaller::InstallBindings(platform::DiContainer& container) {
    using platform::DiContainer;
    // The manager lookup is passed on unchecked, so the service may start with a null manager
    // service.
    container.Bind<rules::Secondary::IVideoNoAdsService>()
        .FromMethod([](DiContainer& c) {
            return std::make_shared<boosters::VideoNoAdsService>(
                c.TryResolve<modules::managers::Primary::IManagerService>());
        })
        .AsSingle();
    container.Bind<rules::Secondary::IVideoEventsProxy>().To<boosters::VideoEventsProxy>().AsSingle();
}

}  // namespace salon::game::wiring
