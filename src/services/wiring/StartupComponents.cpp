/*
 * Adds the start-up part of the scene types to the registry it is given. The splash group goes in
 * first through its own function, followed by tasks, a popup and installers from the services,
 * core and data layers. RegisterServicesComponents calls this as its last step, so a caller of
 * that function gets these types too.
 */
#include "services/wiring/StartupComponents.h"

#include "core/assertions/AssertionSystemSettings.h"
#include "core/kernel/TaskInitControllers.h"
#include "core/kernel/TaskInitRegionChat.h"
#include "data/gamedata/TaskLoadBundles.h"
#include "data/server/DebugSettings.h"
#include "data/server/WebCallJsonEngineSettings.h"
#include "data/wiring/DIBuildingServiceInstaller.h"
#include "data/wiring/DICharacterServiceInstaller.h"
#include "data/wiring/SplashComponents.h"
#include "platform/scenes/ComponentRegistry.h"
#include "platform/scenes/SceneFieldReaderJson.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/analytics/TaskInitAnalytics.h"
#include "services/analytics/TaskTrackAppLaunch.h"
#include "services/consent/ConsentErrorPopup.h"
#include "services/consent/TaskConsentForm.h"
#include "services/video/TaskIDFATracking.h"
#include "services/video/TaskTestAdNetworkIntegration.h"

namespace services {

// The sequence is that of registration only; it doesn't set the order in which a scene runs the
// tasks.
void RegisterStartupComponents(platform::ComponentRegistry& registry) {
    // The splash types are listed in the data layer, so additions to that family belong there.
    data::wiring::RegisterSplashComponents(registry);
    registry.Register<consent::TaskConsentForm>();
    registry.Register<video::TaskIDFATracking>();
    registry.Register<analytics::TaskTrackAppLaunch>();
    registry.Register<analytics::TaskInitAnalytics>();
    registry.Register<core::kernel::TaskInitControllers>();
    registry.Register<core::kernel::TaskInitRegionChat>();
    registry.Register<video::TaskTestAdNetworkIntegration>();
    registry.Register<data::gamedata::TaskLoadBundles>();
    registry.Register<consent::ConsentErrorPopup>();
    registry.Register<data::server::DebugSettings>();
    registry.Register<data::wiring::DICharacterServiceInstaller>();
    registry.Register<data::wiring::DIBuildingServiceInstaller>();
}

}  // namespace services
