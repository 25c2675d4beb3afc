/*
 * Reads the build speed factors from a settings document, leaving the list empty when they are
 * absent or unusable.
 */
#include "salon/rules/zones/VeskoZoneSettings.h"

#include <algorithm>

#include "platform/json/JsonDocument.h"
#include "platform/log/Log.h"

namespace salon::rules {

VeskoZoneSettings VeskoZoneSettings::FromJson(const nlohmann::ordered_json& document) {
    VeskoZoneSettings settings;
    if (!document.is_object()) return settings;
    const auto member = document.find("buildSpeedFactors");
    if (member == document.end() || member->is_null()) return settings;
    // Every item is checked before one is copied, so [1, "x"] gives no factors instead of just the
    // 1. An empty array passes the check and gives an empty list without an error line.
    if (!member->is_array() ||
        !std::all_of(member->begin(), member->end(), [](const auto& item) { return item.is_number(); })) {
        platform::Log::Error(
            "#Settings# VeskoZoneSettings: member \"buildSpeedFactors\" has the wrong type; keeping its "
            "default");
        return settings;
    }
    for (const auto& factor : *member) settings.buildSpeedFactors.push_back(factor.get<float>());
    return settings;
}

}  // namespace salon::rules
