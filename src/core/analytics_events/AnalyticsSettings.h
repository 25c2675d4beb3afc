#pragma once

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/BuildFlags.h"

namespace core::analytics_events {

// The analytics on/off gate, a settings asset. Release builds always send; editor and development
// builds send only when told to.
struct AnalyticsSettings {
    bool analyticsInDevelopmentEnabled = false;
    bool testPurchaseAnalyticsEnabled = false;
    // The build the game runs as; set by whoever binds the asset.
    platform::BuildFlags build;

    [[nodiscard]] bool areAnalyticsEnabled() const {
        return build.isRelease() || analyticsInDevelopmentEnabled;
    }
    [[nodiscard]] bool areTestPurchaseAnalyticsEnabled() const {
        return build.isRelease() || testPurchaseAnalyticsEnabled;
    }

    // Members under the field names; bad members keep their defaults.
    [[nodiscard]] static AnalyticsSettings FromJson(const nlohmann::ordered_json& document);
};

}  // namespace core::analytics_events
