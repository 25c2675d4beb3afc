/*
 * Builds the assertion settings from a JSON document, starting from the defaults and overwriting
 * what the document supplies.
 */
#include "core/assertions/AssertionSystemSettings.h"

#include "core/kernel/SettingsJson.h"

namespace core {

AssertionSystemSettings AssertionSystemSettings::FromJson(const nlohmann::ordered_json& document) {
    AssertionSystemSettings settings;
    // Null, an array or a bare value has no members to read, so both switches stay true.
    if (!document.is_object()) return settings;
    kernel::ReadSetting(document, "AssertionSystemSettings", "ShowPopupOnError", settings.ShowPopupOnError);
    kernel::ReadSetting(document, "AssertionSystemSettings", "SendAnalyticOnError",
                        settings.SendAnalyticOnError);
    return settings;
}

}  // namespace core
