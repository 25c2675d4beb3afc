/*
 * Builds the analytics gate from a JSON settings document, overwriting the two flags on top of
 * their defaults; the build is not read from it.
 */
#include "core/analytics_events/AnalyticsSettings.h"

#include "core/kernel/SettingsJson.h"

namespace core::analytics_events {

AnalyticsSettings AnalyticsSettings::FromJson(const nlohmann::ordered_json& document) {
    AnalyticsSettings settings;
    // A document that is not an object, such as null or an array, yields plain defaults.
    if (!document.is_object()) return settings;
    core::kernel::ReadSetting(document, "AnalyticsSettings", "analyticsInDevelopmentEnabled",
                              settings.analyticsInDevelopmentEnabled);
    core::kernel::ReadSetting(document, "AnalyticsSettings", "testPurchaseAnalyticsEnabled",
                              settings.testPurchaseAnalyticsEnabled);
    return settings;
}

}  // namespace core::analytics_events
