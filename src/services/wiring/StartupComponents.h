#pragma once

namespace platform {
class ComponentRegistry;
}

namespace services {

// Registers the start-up tasks around consent, tracking, analytics and the splash family
// (TaskConsentForm, TaskIDFATracking, TaskTrackAppLaunch, TaskInitAnalytics, TaskInitControllers,
// TaskInitRegionChat, TaskTestAdNetworkIntegration, TaskLoadBundles), the ConsentErrorPopup and the small
// installers DebugSettings, DICharacterServiceInstaller and DIBuildingServiceInstaller under their type
// names.
void RegisterStartupComponents(platform::ComponentRegistry& registry);

}  // namespace services
