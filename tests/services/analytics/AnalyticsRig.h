/*
 * Builds one analytics controller over in-memory SDK doubles, so that a test can send events
 * through the real providers and then read what arrived at each SDK. Members are initialised in
 * declaration order: settings and SDKs first, then the providers that take shared pointers to
 * them, then the controller that takes the providers. The metrics, social and attribution
 * providers and the controller are all handed the same AnalyticsSettings object.
 */
#pragma once

#include <memory>

#include "platform/outside/RecordingAttributionSdk.h"
#include "platform/outside/RecordingMessagingAnalyticsSdk.h"
#include "platform/outside/RecordingProductAnalyticsSdk.h"
#include "platform/outside/RecordingSocialSdk.h"
#include "platform/outside/ScriptedConsentSdk.h"
#include "services/analytics/AnalyticsController.h"

namespace services::analytics::testing {

// Every provider over recording stand-ins, wired into one controller.
struct AnalyticsRig {
    std::shared_ptr<core::analytics_events::AnalyticsSettings> settings =
        std::make_shared<core::analytics_events::AnalyticsSettings>();
    std::shared_ptr<platform::outside::RecordingProductAnalyticsSdk> productSdk =
        std::make_shared<platform::outside::RecordingProductAnalyticsSdk>();
    std::shared_ptr<platform::outside::RecordingMessagingAnalyticsSdk> messagingSdk =
        std::make_shared<platform::outside::RecordingMessagingAnalyticsSdk>();
    std::shared_ptr<platform::outside::ScriptedConsentSdk> consentSdk =
        std::make_shared<platform::outside::ScriptedConsentSdk>();
    std::shared_ptr<platform::outside::RecordingSocialSdk> socialSdk =
        std::make_shared<platform::outside::RecordingSocialSdk>();
    std::shared_ptr<platform::outside::RecordingAttributionSdk> attributionSdk =
        std::make_shared<platform::outside::RecordingAttributionSdk>();
    std::shared_ptr<AttributionSettings> attributionSettings =
        std::make_shared<AttributionSettings>(AttributionSettings{"com.example.salon", "app-key-1", "id000"});
    std::shared_ptr<AttributionCallbackObject> callbackObject = std::make_shared<AttributionCallbackObject>();

    std::shared_ptr<MetricsAnalyticsProvider> metrics =
        std::make_shared<MetricsAnalyticsProvider>(productSdk, settings);
    // Takes the consent SDK where its neighbours take the settings.
    std::shared_ptr<CloudAnalyticsProvider> cloud =
        std::make_shared<CloudAnalyticsProvider>(messagingSdk, consentSdk);
    std::shared_ptr<SocialAnalyticsProvider> social =
        std::make_shared<SocialAnalyticsProvider>(socialSdk, settings);
    std::shared_ptr<AttributionAnalyticsProvider> attribution =
        std::make_shared<AttributionAnalyticsProvider>(attributionSdk, attributionSettings, callbackObject,
                                                       settings);
    // Must stay below the providers, because its initialiser reads them. The editor provider is
    // created in place and has no member of its own, so a test cannot reach it through the rig.
    std::shared_ptr<AnalyticsController> controller = std::make_shared<AnalyticsController>(
        AnalyticsController::Providers{metrics, social, attribution, cloud,
                                       std::make_shared<EditorAnalyticsProvider>()},
        settings);

    // Drops the calls recorded so far, so that later assertions see just the new ones. Settings
    // and provider state stay as they are, and the consent SDK is not touched.
    void ClearLogs() {
        productSdk->log.Clear();
        messagingSdk->log.Clear();
        socialSdk->log.Clear();
        attributionSdk->log.Clear();
    }
};

}  // namespace services::analytics::testing
