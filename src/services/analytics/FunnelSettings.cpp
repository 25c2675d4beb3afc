/*
 * Reads the ordered list of funnel names from a JSON document, giving either the complete list or
 * an empty one.
 */
#include "services/analytics/FunnelSettings.h"

#include "platform/json/JsonDocument.h"
#include "platform/log/Log.h"

namespace services::analytics {

FunnelSettings FunnelSettings::FromJson(const nlohmann::ordered_json& document) {
    FunnelSettings settings;
    if (!document.is_object()) return settings;
    const auto names = document.find("funnelNames");
    // A missing or null member is a normal empty list and logs nothing, unlike one of the wrong
    // type.
    if (names == document.end() || names->is_null()) return settings;
    if (!names->is_array()) {
        platform::Log::Error(
            "#Settings# FunnelSettings: member \"funnelNames\" is not a list of texts; keeping none");
        return settings;
    }
    for (const auto& name : *names) {
        if (!name.is_string()) {
            platform::Log::Error("#Settings# FunnelSettings: a funnel name is not a text; keeping none");
            // Positions identify funnels, so one bad entry discards the names already read:
            // skipping the 5 in ["A", 5, "C"] would move "C" from index 2 to 1.
            return FunnelSettings{};
        }
        settings.funnelNames.push_back(name.get<std::string>());
    }
    return settings;
}

}  // namespace services::analytics
