/*
 * Binds the ad-network settings, creating defaults if none were supplied, and then the scene's
 * VideoAdSystem if it is set.
 */
#include "services/wiring/DIVideoAdInstaller.h"

#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"
#include "services/video/VideoAdSystem.h"

namespace services::wiring {

void DIVideoAdInstaller::InstallBindings(platform::DiContainer& container) {
    if (!settings) settings = std::make_shared<video::AdNetworkSettings>();
    container.Bind<video::AdNetworkSettings>().FromInstance(settings);
    if (videoAdSystem) {
        container.Bind<video::VideoAdSystem>().FromInstance(videoAdSystem);
    } else {
        // The settings stay bound in this case; only VideoAdSystem is missing from the container.
        platform::Log::Error("DIVideoAdInstaller: videoAdSystem is not set");
    }
}

}  // namespace services::wiring
