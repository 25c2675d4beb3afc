/*
 * Tells the component registry which service types scene data may name. Each call passes a type
 * and no object, so nothing is bound in a dependency container here. The list ends by handing the
 * same registry to RegisterStartupComponents, which adds its own types and the splash ones, so one
 * call to this function covers all three groups.
 */
#include "services/wiring/ServicesComponents.h"

#include "platform/scenes/ComponentRegistry.h"
#include "platform/scenes/SceneFieldReaderJson.h"
#include "platform/wiring/DIOutsideServicesInstaller.h"
#include "services/analytics/AttributionResolveSystem.h"
#include "services/analytics/SettingsHack.h"
#include "services/analytics/TaskAttributionResolve.h"
#include "services/analytics/TaskInitializeAttribution.h"
#include "services/analytics/TaskStartAttribution.h"
#include "services/purchases/InAppSystem.h"
#include "services/purchases/NativeInAppSystemEngine.h"
#include "services/purchases/TaskInitNativeInApps.h"
#include "services/video/AdNetworkVideoProvider.h"
#include "services/video/IdfaConfirmationMenu.h"
#include "services/video/TaskInitVideoAds.h"
#include "services/video/TaskPreloadVideoAd.h"
#include "services/video/TaskStopVideoAds.h"
#include "services/video/VideoAdSystem.h"
#include "services/wiring/AttributionResolveInstaller.h"
#include "services/wiring/DIAnalyticsControllerInstaller.h"
#include "services/wiring/DIAuthenticationSystemInstaller.h"
#include "services/wiring/DIGachaInstaller.h"
#include "services/wiring/DIInAppInstaller.h"
#include "services/wiring/DIVideoAdInstaller.h"
#include "services/wiring/FunnelSystemInstaller.h"
#include "services/wiring/IdfaInstaller.h"
#include "services/wiring/StartupComponents.h"

namespace services {

void RegisterServicesComponents(platform::ComponentRegistry& registry) {
    registry.Register<platform::wiring::DIOutsideServicesInstaller>();
    // The installer's scene fields can refer to an AttributionCallbackObject, so that type is
    // registered beside it.
    registry.Register<wiring::DIAnalyticsControllerInstaller>();
    registry.Register<analytics::AttributionCallbackObject>();
    registry.Register<wiring::FunnelSystemInstaller>();
    // Has no field pointing at it: the analytics installer searches the world for it in
    // non-release builds.
    registry.Register<analytics::SettingsHack>();
    registry.Register<analytics::TaskInitializeAttribution>();
    registry.Register<analytics::TaskStartAttribution>();
    registry.Register<analytics::TaskAttributionResolve>();
    registry.Register<analytics::AttributionResolveSystem>();
    // Binds an AttributionResolveSystem taken from the scene, which is why the system is
    // registered as well as its installer.
    registry.Register<wiring::AttributionResolveInstaller>();
    registry.Register<wiring::DIAuthenticationSystemInstaller>();
    registry.Register<purchases::InAppSystem>();
    registry.Register<purchases::NativeInAppSystemEngine>();
    // Refers to both purchase objects registered just above and logs an error for each one that is
    // not set.
    registry.Register<wiring::DIInAppInstaller>();
    registry.Register<purchases::TaskInitNativeInApps>();
    // GachaSpinSystem itself is not listed, because the container makes it and the scene doesn't.
    registry.Register<wiring::DIGachaInstaller>();
    registry.Register<video::AdNetworkVideoProvider>();
    registry.Register<video::VideoAdSystem>();
    // Binds the scene's VideoAdSystem through a reference, so both types have to be known to the
    // registry.
    registry.Register<wiring::DIVideoAdInstaller>();
    registry.Register<video::TaskInitVideoAds>();
    registry.Register<video::TaskPreloadVideoAd>();
    registry.Register<video::TaskStopVideoAds>();
    registry.Register<wiring::IdfaInstaller>();
    registry.Register<video::IdfaConfirmationMenu>();
    RegisterStartupComponents(registry);
}

}  // namespace services
