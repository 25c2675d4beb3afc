/*
 * Registers the video service as a single instance, built by a method that fills its ports from
 * the container and moves them into the service.
 */
#include "salon/rules/wiring/VideoModuleInstaller.h"

#include <memory>

#include "platform/di/DiContainer.h"
#include "salon/rules/offers/video/VideoService.h"

namespace salon::rules {

void VideoModuleInstaller::InstallBindings(platform::DiContainer& container) {
    using platform::DiContainer;
    container.Bind<IVideoService>()
        .FromMethod([](DiContainer& c) {
            VideoServicePorts ports;
            // The ad system, the no-ads service and the events proxy may be absent and are asked
            // for with TryResolve, while the time service and preferences use Resolve.
            ports.videoAdSystem = c.TryResolve<services::video::VideoAdSystem>();
            ports.timeService = c.Resolve<modules::time::Primary::ITimeService>();
            ports.noAds = c.TryResolve<Secondary::IVideoNoAdsService>();
            ports.eventsProxy = c.TryResolve<Secondary::IVideoEventsProxy>();
            ports.preferences = c.Resolve<platform::IPreferences>();
            return std::make_shared<VideoService>(std::move(ports));
        })
        .AsSingle();
}

}  // namespace salon::rules
