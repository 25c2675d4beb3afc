/*
 * Registers the video booster system as a single instance built from its ports, then adds the
 * factories of two gem calls where they are not bound yet. The two parts are independent of each
 * other.
 */
#include "salon/rules/wiring/VideoBoosterModuleInstaller.h"

#include <memory>

#include "data/calls/CallCalculateVipGems.h"
#include "data/calls/CallVipGemsClaim.h"
#include "platform/di/DiContainer.h"
#include "salon/rules/offers/boosters/VideoBoosterSystem.h"

namespace salon::rules {

void VideoBoosterModuleInstaller::InstallBindings(platform::DiContainer& container) {
    using platform::DiContainer;
    container.Bind<IVideoBoosterSystem>()
        .FromMethod([](DiContainer& c) {
            VideoBoosterSystemPorts ports;
            ports.controllerFactory = c.Resolve<Secondary::IVideoBoosterControllerFactory>();
            ports.modelFactory = c.Resolve<Secondary::IVideoBoosterModelFactory>();
            // The view provider is the one port asked for with TryResolve, so the system can be
            // built without it; the other three use Resolve.
            ports.viewProvider = c.TryResolve<Secondary::IVideoBoosterViewProvider>();
            ports.staticModels = c.Resolve<Secondary::IVideoBoosterStaticModelsService>();
            return std::make_shared<VideoBoosterSystem>(std::move(ports));
        })
        .AsSingle();
    // Per container rather than once per process: a container built after a restart needs them too.
    if (!container.HasBinding<data::calls::CallCalculateVipGems::Factory>())
        container.Bind<data::calls::CallCalculateVipGems::Factory>().AsSingle().NonLazy();
    // Each factory has its own check, so a container that already has the first but not the second
    // gains just the second.
    if (!container.HasBinding<data::calls::CallVipGemsClaim::Factory>())
        container.Bind<data::calls::CallVipGemsClaim::Factory>().AsSingle().NonLazy();
}

}  // namespace salon::rules
